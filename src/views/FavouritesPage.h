#pragma once
// The Favourites page: the keys the user keeps (FavouritesFile.h) with their
// meanings, searched again with Enter or a double-click, removed with
// Delete, exported as CSV or as a Markdown table. It shows the file as it
// is whenever it comes to the front or the window is told the file changed.

#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class FavouritesPage;
}  // namespace Ui

namespace termora {

class TextTableModel;

class FavouritesPage : public QWidget {
    Q_OBJECT
public:
    explicit FavouritesPage(QWidget* parent = nullptr);
    ~FavouritesPage() override;

signals:
    // A key to look up again on the dictionary page.
    void searchRequested(const QString& key);
    // A favourite was removed here.
    void favouritesChanged();

public slots:
    // Reads the file again; a file that cannot be read is said on the page.
    void refresh();
    // "Search Again", Enter or a double-click: the selected key.
    void FavSearchClick();
    // "Remove" or Delete: the selected key leaves the file.
    void FavRemoveClick();
    // "Export...": every favourite into a file the user names, as a Markdown
    // table when its name ends in .md or .markdown, else as CSV.
    void FavExportClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The key of the selected row, or an empty text.
    QString selectedKey() const;

    std::unique_ptr<Ui::FavouritesPage> ui;
    TextTableModel* m_rows;
    QString m_path;
};

}  // namespace termora
