#pragma once
// "Did you mean": the keys a search that found nothing may have meant, shown
// where the results would be, each a button that searches it. The buttons
// take the keyboard focus with Tab and click with Space, as any button.

#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace termora {

class SuggestionPanel : public QWidget {
    Q_OBJECT
public:
    explicit SuggestionPanel(QWidget* parent = nullptr);

    // Shows the keys, the nearest first; none hides the panel.
    void showSuggestions(const QStringList& keys);
    QStringList suggestions() const { return m_keys; }
    // The buttons come next in the Tab order after this widget.
    void setTabFollows(QWidget* widget) { m_tabFollows = widget; }

signals:
    void chosen(const QString& key);

private:
    QLabel* m_caption;
    QGridLayout* m_buttons;
    QStringList m_keys;
    QWidget* m_tabFollows = nullptr;
};

}  // namespace termora
