/*
 * Shows kEmoticons in a table, one row per emoticon, with its name and picture in the first column
 * and its shortcuts in the following ones. The constructor registers the picture resources, builds
 * the form, fills the table and connects the controls. Both the copy button and a double click
 * copy the selected row's first shortcut to the clipboard.
 */
#include "reference/EmoticonPage.h"

#include "controls/PaletteIcon.h"
#include "reference/EmoticonList.h"
#include "ui_EmoticonPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

#include <algorithm>

// The pictures are compiled into this library; a static library must register them.
static void initEmoticonPictures() { Q_INIT_RESOURCE(emoticons); }

namespace termora {
namespace {

// The name column comes first; the form decides how many shortcut columns follow it, read through
// columnCount().
constexpr int kNameColumn = 0;
constexpr int kFirstShortcutColumn = 1;

// The pictures are drawn 16 pixels square at the design resolution.
constexpr int kPictureSize = 16;

// Leaving out ItemIsEditable keeps the cells read-only while still selectable. setItem gives the
// table ownership of the item.
QTableWidgetItem* readOnlyItem(std::string_view text) {
    auto* item = new QTableWidgetItem(QString::fromUtf8(text.data(), qsizetype(text.size())));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

EmoticonPage::EmoticonPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::EmoticonPage>()) {
    // The resources must be registered before fillList loads the :/emoticons/ pictures.
    initEmoticonPictures();
    ui->setupUi(this);
    fillList();

    // The selected row stays highlighted when the focus moves to the button.
    QPalette palette = ui->lstFE->palette();
    // Copies the active highlight colours into the inactive group.
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    ui->lstFE->setPalette(palette);

    // A click on the label is passed on as this page's fullListingCodeRequested signal.
    connect(ui->Label7, &ClickableLabel::clicked, this, &EmoticonPage::fullListingCodeRequested);
    connect(ui->Button4, &QPushButton::clicked, this, &EmoticonPage::Button4Click);
    connect(ui->lstFE, &QTableWidget::itemDoubleClicked, this, &EmoticonPage::lstFEDblClick);
}

EmoticonPage::~EmoticonPage() = default;

void EmoticonPage::fillList() {
    QTableWidget& list = *ui->lstFE;
    list.setRowCount(int(reference::kEmoticons.size()));
    list.setColumnWidth(kNameColumn, 130);
    for (int column = kFirstShortcutColumn; column < list.columnCount(); ++column) list.setColumnWidth(column, 65);
    list.verticalHeader()->hide();
    // A bold header for the selected row would cut "Shortcut 1" short.
    list.horizontalHeader()->setHighlightSections(false);
    // Rows fit the taller of a text line and a picture, plus 4 pixels: a font 13 pixels high gives
    // 20.
    list.verticalHeader()->setDefaultSectionSize(std::max(list.fontMetrics().height(), kPictureSize) + 4);
    list.setIconSize(QSize(kPictureSize, kPictureSize));
    for (std::size_t row = 0; row < reference::kEmoticons.size(); ++row) {
        const reference::Emoticon& emoticon = reference::kEmoticons[row];
        QTableWidgetItem* caption = readOnlyItem(emoticon.name);
        caption->setIcon(paletteIcon(QStringLiteral(":/emoticons/%1.svg")
                                         .arg(QLatin1StringView(emoticon.picture.data(), emoticon.picture.size()))));
        list.setItem(int(row), kNameColumn, caption);
        // shortcutCount stops at the first empty place, so cells past it stay empty.
        for (std::size_t i = 0; i < emoticon.shortcutCount(); ++i)
            list.setItem(int(row), kFirstShortcutColumn + int(i), readOnlyItem(emoticon.shortcuts[i]));
    }
}

void EmoticonPage::Button4Click() {
    // selectedRows(kFirstShortcutColumn) gives each whole selected row's index in the first
    // shortcut column, so Smile copies ":-)".
    const QModelIndexList rows = ui->lstFE->selectionModel()->selectedRows(kFirstShortcutColumn);
    if (rows.isEmpty()) return;
    QGuiApplication::clipboard()->setText(rows.first().data().toString());
}

// A double click does the same as the copy button.
void EmoticonPage::lstFEDblClick() { Button4Click(); }

}  // namespace termora
