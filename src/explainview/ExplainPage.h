#pragma once
// The "Explain Text" page: a text pasted, dropped or opened from a file,
// read on a worker thread (ExplainRun) into its glossary, shown in a
// sortable table. Choosing a row marks its uses in the text and offers the
// other meanings to pick, or the nearest keys of a short form not found;
// the glossary is exported in every format of explain/GlossaryFormats.h,
// and the text's own definitions can be added to the user's entries.

#include "explain/Glossary.h"
#include "explain/MarkupText.h"

#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;

namespace termora {

class DictionarySource;
struct SharedSuggestions;

namespace explainview {

class ExplainRun;
class GlossaryModel;
class GlossaryServers;

class ExplainPage : public QWidget {
    Q_OBJECT
public:
    // The source must outlive the page; readerProgram is the document
    // reader's path (explain/ReaderLocation.h).
    ExplainPage(const DictionarySource& source, std::string readerProgram, QWidget* parent = nullptr);
    ~ExplainPage() override;

    // The text put into the page and explained (a selection handed over);
    // a reading that runs is stopped for it.
    void explainPassage(const QString& text);
    // The file read, shown and explained.
    void explainFile(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void openClicked();
    void explainClicked();
    void runFinished();
    // The DICT servers' look-ups of the text shown are dropped.
    void stopAskingServers();
    void serversAnswered(const std::string& shortForm, const std::vector<explain::RankedMeaning>& meanings);
    void showProgress();
    void setRunning(bool running);
    void rowChosen();
    void meaningPicked(int index);
    void markUses(int row);
    void exportClicked();
    void addDefinitionsClicked();
    // The row of the model the table's current row shows, or -1.
    int chosenRow() const;

    const DictionarySource& m_source;
    const std::string m_readerProgram;
    std::shared_ptr<SharedSuggestions> m_suggestions;
    ExplainRun* m_run;
    GlossaryServers* m_servers;
    GlossaryModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QTimer* m_progressTimer;

    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_explain = nullptr;
    QPushButton* m_cancel = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_meaningLabel = nullptr;
    QComboBox* m_meanings = nullptr;
    QLabel* m_suggestionText = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_addDefinitions = nullptr;

    // The text explained, as UTF-8: the glossary's uses point into it.
    std::string m_explained;
    // The name of the file shown (empty for a pasted text), and its
    // markup while the text is as the file gave it.
    QString m_documentName;
    explain::MarkupKind m_markup = explain::MarkupKind::Plain;
    qint64 m_startedAt = 0;
    double m_seconds = 0;  // how long the glossary shown took
    // The short forms the DICT servers are still asked for.
    std::size_t m_asking = 0;
    // A passage handed over while a reading ran: explained once it stopped.
    std::optional<QString> m_waitingPassage;
};

}  // namespace explainview
}  // namespace termora
