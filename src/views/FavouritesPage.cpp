/*
 * Shows the favourites file in a two-column grid and acts on its selected row. refresh reads the
 * file again when the page is built, every time it is shown and after each removal, and keeps the
 * selection on the same key where it can. Search emits the key for the dictionary page. Remove and
 * export can throw UserError and run through connectReporting or reportErrors. Enter and Delete
 * reach them through the grid's event filter.
 */
#include "views/FavouritesPage.h"

#include "ui_FavouritesPage.h"

#include "controls/CounterText.h"
#include "controls/TextGrid.h"
#include "controls/TextTableModel.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/TextFile.h"
#include "platform/UserError.h"
#include "store/FavouritesExport.h"
#include "views/FavouritesFile.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace termora {
namespace {

// The starting widths of the Key and Meanings columns; the last section stretches, so Meanings
// also takes any room left over.
constexpr int kKeyWidth = 110;
constexpr int kMeaningsWidth = 410;

// The match ignores case, so "List.MD" exports Markdown; any other name, including one with no
// extension, gets CSV.
bool isMarkdownName(const QString& path) {
    return path.endsWith(QStringLiteral(".md"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".markdown"), Qt::CaseInsensitive);
}

}  // namespace

FavouritesPage::FavouritesPage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::FavouritesPage>()), m_path(favourites::userFilePath()) {
    ui->setupUi(this);
    m_rows =
        setUpTextGrid(*ui->FavList, {{QStringLiteral("Key"), kKeyWidth}, {QStringLiteral("Meanings"), kMeaningsWidth}});
    ui->FavList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->FavList->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->FavList->horizontalHeader()->setStretchLastSection(true);
    // With this filter, Enter and Delete on the grid act on the selected favourite rather than
    // going to the grid's own key handling.
    ui->FavList->installEventFilter(this);
    connect(ui->FavList, &QAbstractItemView::doubleClicked, this, &FavouritesPage::FavSearchClick);
    connect(ui->FavSearch, &QPushButton::clicked, this, &FavouritesPage::FavSearchClick);
    connectReporting(ui->FavRemove, &QPushButton::clicked, this, [this] { FavRemoveClick(); });
    connectReporting(ui->FavExport, &QPushButton::clicked, this, [this] { FavExportClick(); });
    refresh();
}

FavouritesPage::~FavouritesPage() = default;

void FavouritesPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Reading the file at every show brings in changes made elsewhere since the last look.
    refresh();
}

bool FavouritesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->FavList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FavSearchClick();
            // Returning true consumes the key, so the grid does not also handle it.
            return true;
        }
        if (key == Qt::Key_Delete) {
            // Delete can throw through favourites::remove, as the Remove button can, so it is
            // wrapped the same way.
            reportErrors(this, [this] { FavRemoveClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FavouritesPage::refresh() {
    // The selection is read before setRows replaces the rows, which would otherwise lose it.
    const QString selected = selectedKey();
    const int selectedRow = ui->FavList->currentIndex().row();
    QList<QStringList> rows;
    QString where =
        QStringLiteral("Kept in %1, read as one of your dictionary files.").arg(QDir::toNativeSeparators(m_path));
    try {
        for (const favourites::Favourite& favourite : favourites::read(m_path)) {
            rows.append({QString::fromStdString(favourite.key), QString::fromStdString(favourite.meanings)});
        }
    } catch (const UserError& error) {
        // The page stays usable; what keeps the file from being read is said
        // where the file is named.
        where = error.text();
    }
    ui->FavFile->setText(where);
    m_rows->setRows(rows);
    ui->FavCount->setText(counterText(int(rows.size())));
    // The same key stays selected, or the row in its place after a removal.
    int row = -1;
    for (int r = 0; r < rows.size() && row < 0; ++r) {
        if (rows[r].first() == selected) row = r;
    }
    // Example: with three rows and the last one (row 2) removed, its key is not found, so 2 is
    // clamped to 1, the new last row. On the first refresh, currentIndex is -1 and clamps to 0. An
    // empty list selects nothing.
    if (row < 0 && !rows.isEmpty()) row = std::clamp(selectedRow, 0, int(rows.size()) - 1);
    if (row >= 0) ui->FavList->selectRow(row);
}

QString FavouritesPage::selectedKey() const {
    const QModelIndexList rows = ui->FavList->selectionModel()->selectedRows();
    // Single selection means at most one row; column 0 holds the key.
    return rows.isEmpty() ? QString() : m_rows->index(rows.first().row(), 0).data().toString();
}

void FavouritesPage::FavSearchClick() {
    // With nothing selected, the key is empty and no search is requested.
    if (const QString key = selectedKey(); !key.isEmpty()) emit searchRequested(key);
}

void FavouritesPage::FavRemoveClick() {
    const QString key = selectedKey();
    if (key.isEmpty()) return;
    // The key goes in as UTF-8. The page refreshes before the signal so it already shows the
    // changed file when others react.
    favourites::remove(m_path, key.toStdString());
    refresh();
    emit favouritesChanged();
}

void FavouritesPage::FavExportClick() {
    const QString path = dialogs().saveFileName(this, QStringLiteral("Export Favourites"),
                                                QStringLiteral("CSV (*.csv);;Markdown (*.md *.markdown)"));
    // Nothing is exported when no file name comes back.
    if (path.isEmpty()) return;
    // Export reads the file again rather than using the grid's rows, so it writes out the file as
    // it is now. An unreadable file throws UserError.
    const std::vector<favourites::Favourite> kept = favourites::read(m_path);
    const std::string text = isMarkdownName(path) ? favourites::markdownText(kept) : favourites::csvText(kept);
    textfile::save(path, QByteArray::fromStdString(text));
}

}  // namespace termora
