#include "views/DictionaryPage.h"

#include "ui_DictionaryPage.h"

#include "base/TermoraConstants.h"
#include "controls/ClickableLabel.h"
#include "controls/ContrastRules.h"
#include "controls/CounterText.h"
#include "controls/PaletteIcon.h"
#include "controls/ReadableColours.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/LinkOpener.h"
#include "platform/Registry.h"
#include "platform/UserError.h"
#include "platform/Windows1252.h"
#include "platform/Windows1252Text.h"
#include "search/DictionarySearch.h"
#include "search/TypedTerm.h"
#include "store/Dictionary.h"
#include "store/DictionarySource.h"
#include "store/MeaningSources.h"
#include "views/ColumnPaging.h"
#include "views/DictionaryText.h"
#include "views/DictServersDialog.h"
#include "views/FavouritesFile.h"
#include "views/MeaningArrangement.h"
#include "views/MeaningExtras.h"
#include "views/RemoteSearch.h"
#include "views/ResultGridModel.h"
#include "views/ResultListModel.h"
#include "views/SearchHistory.h"
#include "views/SearchScheduler.h"
#include "views/SuggestionPanel.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QCompleter>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextCharFormat>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

// The star's pictures are compiled into this library; a static library must
// register them.
static void initFavouritePictures() { Q_INIT_RESOURCE(favourites); }

namespace termora {
namespace {

const QColor kMarkerColour(0, 0, 255);
// The user's own meanings, and the legend that says so.
const QColor kOwnColour(160, 82, 45);
// The meanings a DICT server gave.
const QColor kRemoteColour(0, 102, 120);
const QColor kFilterActiveColour(0, 128, 0);
const QColor kFilterInactiveColour(128, 128, 128);
constexpr int kListItemHeight = 13;
constexpr int kGridKeyWidth = 90;
constexpr int kGridExpansionWidth = 446;
constexpr int kGridExpansionMinWidth = 200;
// A note beside a meaning, in smaller type than the meaning.
constexpr qreal kNoteScale = 0.85;

// The source chosen is kept in the settings under this name, as its label.
const QString kSourceValueName = QStringLiteral("SourceFilter");

QString savedSourceChoice() {
    try {
        return registry::ReadUserRegString(QString::fromLatin1(constants::kTermoraRegistryKey), kSourceValueName);
    } catch (const UserError&) {
        return {};  // a value of another type is no choice made: all sources
    }
}

}  // namespace

DictionaryPage::DictionaryPage(const DictionarySource& source, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::DictionaryPage>()),
      m_favouritesPath(favourites::userFilePath()),
      m_source(source),
      m_shown(source.current()),
      m_list(new ResultListModel(this)),
      m_grid(new ResultGridModel(this)),
      m_scheduler(new SearchScheduler([this] { DoSearch(); }, this)),
      m_history(SearchHistory::shared()),
      m_recent(new QCompleter(this)),
      m_recentTerms(new QStringListModel(this)),
      m_keepHistory(new QAction(QStringLiteral("&Keep History"), this)),
      m_clearHistory(new QAction(QStringLiteral("C&lear History"), this)),
      m_remote(new RemoteSearch(this)) {
    initFavouritePictures();
    ui->setupUi(this);
    ui->Fav->setIcon(paletteIcon(QStringLiteral(":/favourites/star.svg")));
    ui->Fav->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    ui->K->findChild<QLineEdit*>()->setObjectName(QStringLiteral("JK"));
    ui->K->findChild<QLineEdit*>()->setReadOnly(true);
    // The field inside the spin box is read out on its own as well.
    ui->K->findChild<QLineEdit*>()->setAccessibleName(QStringLiteral("Column Number"));
    showColours();
    ui->ownMeanings->hide();

    ui->SAL->setModel(m_list);
    ui->SAL->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->SAL->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->SAL->setUniformItemSizes(true);
    m_listDesignPointSize = ui->SAL->font().pointSizeF();
    ui->SAL->installEventFilter(this);
    ui->SAL->viewport()->installEventFilter(this);
    setListColumns(ui->K->value());

    ui->Grid->setModel(m_grid);
    ui->Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->Grid->setWordWrap(true);
    ui->Grid->setTextElideMode(Qt::ElideRight);
    ui->Grid->setSortingEnabled(true);
    ui->Grid->sortByColumn(ResultGridModel::cAbr, Qt::AscendingOrder);
    ui->Grid->setStyleSheet(QStringLiteral("QTableView { gridline-color: silver; }"));
    ui->Grid->verticalHeader()->setVisible(false);
    ui->Grid->verticalHeader()->setDefaultSectionSize(2 * fontMetrics().height() + 6);
    ui->Grid->horizontalHeader()->resizeSection(ResultGridModel::cAbr, kGridKeyWidth);
    ui->Grid->horizontalHeader()->resizeSection(ResultGridModel::cExp, kGridExpansionWidth);
    ui->Grid->horizontalHeader()->setStretchLastSection(true);
    // A bold header for the selected row would cut "Abbreviation" short.
    ui->Grid->horizontalHeader()->setHighlightSections(false);
    connect(ui->Grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == ResultGridModel::cExp && size < kGridExpansionMinWidth) {
            ui->Grid->horizontalHeader()->resizeSection(section, kGridExpansionMinWidth);
        }
    });

    ui->Kep->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click on a web address in the meanings opens it.
    ui->Kep->viewport()->installEventFilter(this);
    ui->Kep->setTextInteractionFlags(ui->Kep->textInteractionFlags() | Qt::LinksAccessibleByMouse);
    ui->Find->installEventFilter(this);
    // On a miss, Tab goes from the search box to the keys suggested, and a
    // click searches one as if typed.
    ui->suggestions->setTabFollows(ui->Find);
    connect(ui->suggestions, &SuggestionPanel::chosen, this, &DictionaryPage::lookUp);

    connect(ui->Cari, &QPushButton::clicked, this, &DictionaryPage::CariClick);
    connect(ui->Find, &QLineEdit::textChanged, this, &DictionaryPage::FindChange);
    connect(ui->Auto, &QCheckBox::clicked, this, &DictionaryPage::AutoClick);
    // Each pair of radio buttons is its own group: exactly one method and one
    // view style are chosen at any time, and clicking the chosen one keeps it.
    auto* methods = new QButtonGroup(this);
    for (QAbstractButton* method : {ui->m1, ui->m2, ui->m3, ui->m4}) methods->addButton(method);
    auto* styles = new QButtonGroup(this);
    styles->addButton(ui->vsClassic);
    styles->addButton(ui->vsModern);
    connect(ui->m4, &QRadioButton::toggled, this, &DictionaryPage::m1Click);
    for (int n = 0; n < LengthBuckets::kCount; ++n) {
        QAbstractButton* button = lengthButton(n);
        // A screen reader says what the number on the button filters by.
        button->setAccessibleName(n == 0 ? QStringLiteral("All lengths") : QStringLiteral("Length %1").arg(n));
        connect(button, &QAbstractButton::clicked, this, [this, button] { t1Click(button); });
    }
    connect(ui->K, &QSpinBox::valueChanged, this, &DictionaryPage::KClick);
    connect(styles, &QButtonGroup::buttonClicked, this, &DictionaryPage::vsClassicClick);
    // A mouse press makes an item current before it selects it, so the
    // selection, not the current item, tells what to show.
    connect(ui->SAL->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DictionaryPage::SALClick);
    connect(ui->Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DictionaryPage::GridSelectCell);
    // A sort moves the selected row with its entry; the counter and the
    // view follow it.
    connect(m_grid, &QAbstractItemModel::layoutChanged, this, [this] {
        const int row = selectedRow(*ui->Grid);
        if (row < 0) return;
        setGridCounter(row);
        ui->Grid->scrollTo(m_grid->index(row, ResultGridModel::cAbr));
    });
    connect(ui->Copy, &QPushButton::clicked, this, &DictionaryPage::CopyClick);
    connect(ui->Kep, &QWidget::customContextMenuRequested, this, &DictionaryPage::KepContextPopup);
    connect(ui->Label4, &ClickableLabel::doubleClicked, this, &DictionaryPage::Label4Click);
    connect(ui->Label1, &ClickableLabel::clicked, this, &DictionaryPage::fullListingCodeRequested);
    connect(ui->NI, &ClickableLabel::rightClicked, this, &DictionaryPage::counterRightClicked);
    connect(ui->Button3, &QPushButton::clicked, this, &DictionaryPage::exportRequested);
    connect(ui->Label3, &ClickableLabel::rightClicked, this, &DictionaryPage::expansionLabelRightClicked);
    connect(ui->Fav, &QToolButton::clicked, this, &DictionaryPage::FavClick);
    connect(ui->FavShow, &QPushButton::clicked, this, &DictionaryPage::favouritesRequested);
    connect(m_remote, &RemoteSearch::answered, this, &DictionaryPage::joinRemoteEntries);
    connect(ui->dictServers, &QPushButton::clicked, this, [this] { editDictServers(this); });
    offerSources();
    connect(&m_source, &DictionarySource::changed, this, &DictionaryPage::offerSources);
    connect(ui->cmbSource, &QComboBox::currentIndexChanged, this, &DictionaryPage::cmbSourceChange);

    // Back and Forward from anywhere on the page: the keys, the arrows, and
    // the mouse's side buttons over any of the page's controls.
    for (const auto& [keys, button, go] :
         {std::tuple(QKeySequence::Back, ui->btnBack, &DictionaryPage::goBack),
          std::tuple(QKeySequence::Forward, ui->btnForward, &DictionaryPage::goForward)}) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, go);
        connect(button, &QToolButton::clicked, this, go);
    }
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    enableBackForward();

    // The recent terms beginning with what is typed drop down with Down or
    // Alt+Down; the one chosen is searched.
    m_recent->setModel(m_recentTerms);
    m_recent->setCaseSensitivity(Qt::CaseInsensitive);
    m_recent->setCompletionMode(QCompleter::PopupCompletion);
    m_recent->setWidget(ui->Find);
    connect(m_recent, qOverload<const QString&>(&QCompleter::activated), this, &DictionaryPage::lookUp);
    // Typing on while they are shown narrows them.
    connect(ui->Find, &QLineEdit::textEdited, this, [this] {
        if (m_recent->popup()->isVisible() && !dropDownRecentTerms()) m_recent->popup()->hide();
    });
    connect(m_history.get(), &SearchHistory::changed, this, &DictionaryPage::showRecentTerms);
    showRecentTerms();

    m_keepHistory->setCheckable(true);
    connect(m_keepHistory, &QAction::triggered, this, [this](bool keep) {
        reportErrors(this, [this, keep] { m_history->setKeeping(keep); });
        m_keepHistory->setChecked(m_history->keeping());
    });
    m_clearHistory->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    m_clearHistory->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_clearHistory);
    connect(m_clearHistory, &QAction::triggered, this, [this] {
        m_history->clear();
        m_backForward = history::BackForward();
        enableBackForward();
    });
    ui->Find->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->Find, &QWidget::customContextMenuRequested, this, &DictionaryPage::FindContextPopup);
}

DictionaryPage::~DictionaryPage() = default;

int DictionaryPage::pendingSearches() const { return m_scheduler->pending(); }

void DictionaryPage::setSearchText(const QString& text) {
    // setText fires the change event only for a new text.
    ui->Find->setText(text);
}

void DictionaryPage::lookUp(const QString& term) {
    // With Auto Search on, a new text requests the run itself.
    const int pending = pendingSearches();
    setSearchText(term);
    if (pendingSearches() == pending) CariClick();
}

QString DictionaryPage::searchText() const { return ui->Find->text(); }

QString DictionaryPage::shownCounter() const { return ui->NI->text(); }

void DictionaryPage::focusSearchBox() { ui->Find->setFocus(); }

void DictionaryPage::offerExportTables(const QStringList& tables) {
    ui->Kar->clear();
    ui->Kar->addItems(tables);
    ui->Kar->setCurrentIndex(tables.isEmpty() ? -1 : 0);
}

QString DictionaryPage::chosenExportTable() const { return ui->Kar->currentText(); }

void DictionaryPage::toggleExportButton() { ui->Button3->setVisible(ui->Button3->isHidden()); }

void DictionaryPage::showExportedLines(const QStringList& lines) {
    ui->EL->clear();
    ui->EL->addItems(lines);
}

void DictionaryPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // What the labels stand on is painted by the style of the window the
    // page is shown in.
    showColours();
    // The favourites may have changed while another page was in front.
    showFavouriteState();
}

void DictionaryPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A desktop switched between light and dark, or another style: the
    // colours follow.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        showColours();
        if (!m_expansion.isEmpty() || !m_remoteText.isEmpty()) ArrangeMeanings();
    }
}

void DictionaryPage::showColours() {
    // The filter's caption is green while it applies, grey (inactive) in the
    // Modern view, where an inactive text needs less contrast.
    if (ui->vsClassic->isChecked()) {
        setReadableLabelColour(*ui->ls, kFilterActiveColour);
    } else {
        QPalette inactive = ui->ls->palette();
        inactive.setColor(QPalette::WindowText,
                          readableColour(kFilterInactiveColour, backgroundUnder(*ui->ls), contrast::kLargeText));
        ui->ls->setPalette(inactive);
    }
    setReadableLabelColour(*ui->ownMeanings, kOwnColour);
}

void DictionaryPage::CariClick() { m_scheduler->request(); }

void DictionaryPage::FindChange() {
    if (ui->Auto->isChecked()) CariClick();
}

void DictionaryPage::AutoClick() { ui->Find->setFocus(); }

void DictionaryPage::m1Click() { ui->chkSame->setEnabled(ui->m4->isChecked()); }

bool DictionaryPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            if (button == Qt::BackButton) goBack();
            else goForward();
            return true;
        }
    }
    // The list's layout follows its visible size and its font, which the
    // window's scaling passes change.
    if ((watched == ui->SAL->viewport() && event->type() == QEvent::Resize) ||
        (watched == ui->SAL && event->type() == QEvent::FontChange)) {
        setListColumns(ui->K->value());
    }
    if (watched == ui->SAL && event->type() == QEvent::KeyPress && ui->SAL->isWrapping()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            pageResultList(key == Qt::Key_PageDown);
            return true;
        }
    }
    if (watched == ui->Kep->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QString address = ui->Kep->anchorAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && !address.isEmpty()) OpenLink(address);
    }
    if (watched == ui->Find && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CariClick();
        } else if (key == Qt::Key_Escape) {
            ui->Find->clear();
        } else if (key == Qt::Key_Down && dropDownRecentTerms()) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DictionaryPage::DoSearch() {
    const bool revisiting = std::exchange(m_revisiting, false);
    showExpansion(QString());
    // The results to be replaced point into the dictionary searched last;
    // it stays until they are gone.
    const std::shared_ptr<const Dictionary> previous = std::exchange(m_shown, m_source.current());
    // So do the keys the servers added to them.
    const std::deque<std::string> previousRemoteKeys = std::exchange(m_remoteKeys, {});
    m_remoteEntries.clear();
    ForgivingResult found;
    QStringList suggested;
    const QString text = ui->Find->text();
    const auto bytes = cp1252::fromText(text);
    if (!text.isEmpty() && bytes) {
        const SearchMethod method = chosenMethod();
        if (!revisiting) recordSearch(text, method);
        const bool sameLength = ui->chkSame->isChecked();
        found = findForgiving(
            *bytes, [&](std::string_view searched) { return findInKeyOrder(*m_shown, searched, method, sameLength); });
        if (found.hits.empty()) {
            for (const Suggestion& suggestion : m_suggestions.suggest(m_shown, *bytes))
                suggested << cp1252::toText(suggestion.text);
        }
    }
    ui->searchNote->setText(cp1252::toText(found.note));
    ui->searchNote->setToolTip(ui->searchNote->text());
    ui->searchNote->setVisible(!found.note.empty());
    ui->suggestions->showSuggestions(suggested);
    m_hits = std::move(found.hits);
    showHits();
    // Exact also asks the DICT servers the user lists; their answers join
    // the results when they arrive.
    if (ui->m1->isChecked() && !text.isEmpty()) {
        m_remote->lookUp(text);
    } else {
        m_remote->cancel();
    }
}

void DictionaryPage::showHits() {
    // Both presentations are replaced in one step each, so neither redraws
    // while hits arrive. The list sorts the keys; a singular's keys come
    // before its plural's all the same, as a key sorts before the longer
    // keys it begins.
    const sources::SourceChoice& source = chosenSource();
    std::vector<DictionaryHit> hits;
    hits.reserve(m_hits.size());
    std::vector<std::string_view> keys;
    keys.reserve(m_hits.size());
    for (const DictionaryHit hit : m_hits) {
        if (!sources::keepsHit(*m_shown, hit, source)) continue;
        hits.push_back(hit);
        keys.push_back(m_shown->key(hit));
    }
    m_list->setKeys(std::move(keys));
    m_grid->setRows(*m_shown, std::move(hits), source);
    ui->Grid->sortByColumn(ResultGridModel::cAbr, Qt::AscendingOrder);
    setCounter(m_list->rowCount());
    if (m_list->rowCount() > 0 && ui->vsClassic->isChecked()) selectFirstKeyAndShow();
    finsearch();
    // The servers' keys the list held are gone; with all sources they join
    // it again.
    m_remoteKeys.clear();
    if (source.kind == sources::Kind::All && !m_remoteEntries.empty()) joinRemoteEntries(m_remoteEntries);
}

const sources::SourceChoice& DictionaryPage::chosenSource() const {
    static const sources::SourceChoice all;
    const int index = ui->cmbSource->currentIndex();
    return index > 0 && std::size_t(index) < m_sourceChoices.size() ? m_sourceChoices[std::size_t(index)] : all;
}

void DictionaryPage::offerSources() {
    // The choice made stays while the dictionary still offers it; at the
    // start, the one kept in the settings.
    const QString chosen = m_sourceChoices.empty() ? savedSourceChoice() : ui->cmbSource->currentText();
    m_sourceChoices = sources::sourceChoices(*m_source.current());
    const QSignalBlocker quiet(ui->cmbSource);
    ui->cmbSource->clear();
    for (const sources::SourceChoice& choice : m_sourceChoices)
        ui->cmbSource->addItem(QString::fromStdString(sources::choiceLabel(choice)));
    ui->cmbSource->setCurrentIndex(std::max(ui->cmbSource->findText(chosen, Qt::MatchExactly), 0));
    if (!chosen.isEmpty() && ui->cmbSource->currentText() != chosen) showHits();
}

void DictionaryPage::cmbSourceChange() {
    showExpansion(QString());
    showHits();
    reportErrors(this, [this] {
        registry::WriteUserRegString(QString::fromLatin1(constants::kTermoraRegistryKey), kSourceValueName,
                                     ui->cmbSource->currentText());
    });
}

void DictionaryPage::joinRemoteEntries(const std::vector<dictclient::RemoteEntry>& entries) {
    m_remoteEntries = entries;
    // The servers are a source of their own, shown with all sources alone.
    if (chosenSource().kind != sources::Kind::All) return;
    std::vector<std::string_view> keys = m_buckets.bucket(0);
    std::vector<ResultGridModel::RemoteRow> gridRows;
    for (const dictclient::RemoteEntry& entry : m_remoteEntries) {
        // A key the list cannot show (a letter beyond Windows-1252) is left
        // out; one it holds already gets the meanings in its view.
        const cp1252::Conversion key = cp1252::fromUtf8(entry.key);
        if (!key.ok || std::find(keys.begin(), keys.end(), key.bytes) != keys.end()) continue;
        keys.push_back(m_remoteKeys.emplace_back(key.bytes));
        gridRows.push_back({key.bytes, remoteMeaningsOf(key.bytes)});
    }
    // The grid takes the same keys as rows of their own, in its order.
    m_grid->addRemoteRows(std::move(gridRows));
    const QHeaderView& gridHeader = *ui->Grid->horizontalHeader();
    m_grid->sort(gridHeader.sortIndicatorSection(), gridHeader.sortIndicatorOrder());
    const int row = selectedRow(*ui->SAL);
    const std::string selected = row >= 0 ? std::string(m_list->key(row)) : std::string();
    m_list->setKeys(std::move(keys));
    setCounter(m_list->rowCount());
    finsearch();
    // Keys found on a server answer the search: no "did you mean" beside them.
    if (m_list->rowCount() > 0) ui->suggestions->showSuggestions({});
    if (!ui->vsClassic->isChecked()) {
        // The grid's row shown gets the servers' meanings of its key.
        if (selectedRow(*ui->Grid) >= 0) GridSelectCell();
        return;
    }
    const auto& shown = m_list->keys();
    const auto again = std::find(shown.begin(), shown.end(), selected);
    if (row >= 0 && again != shown.end()) {
        ui->SAL->selectionModel()->setCurrentIndex(m_list->index(int(again - shown.begin())),
                                                   QItemSelectionModel::ClearAndSelect);
    } else if (m_list->rowCount() > 0) {
        selectFirstKeyAndShow();
    }
}

QString DictionaryPage::remoteMeaningsOf(std::string_view key) const {
    QString text;
    if (chosenSource().kind != sources::Kind::All) return text;
    for (const dictclient::RemoteEntry& entry : m_remoteEntries) {
        const cp1252::Conversion entryKey = cp1252::fromUtf8(entry.key);
        if (!entryKey.ok || entryKey.bytes != key) continue;
        if (!text.isEmpty()) text += u'\n';
        text += QStringLiteral("From ") + QString::fromStdString(entry.source) + u':';
        for (const std::string& meaning : entry.meanings) text += u'\n' + QString::fromStdString(meaning);
    }
    return text;
}

void DictionaryPage::showRemoteMeanings(QTextCursor& cursor) {
    if (m_remoteText.isEmpty()) return;
    if (m_remoteFrom < 0) {
        cursor.movePosition(QTextCursor::End);
        if (!cursor.atStart()) cursor.insertText(QStringLiteral("\n\n"), QTextCharFormat());
        m_remoteFrom = cursor.position();
        cursor.insertText(shownText(m_remoteText, kExpansionViewLength), QTextCharFormat());
    }
    QTextCharFormat remote;
    remote.setForeground(readableTextColour(*ui->Kep, kRemoteColour, palette().color(QPalette::Base)));
    cursor.setPosition(m_remoteFrom);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(remote);
    // The lines that name the servers in bold.
    QTextCharFormat named;
    named.setFontWeight(QFont::Bold);
    for (QTextBlock block = ui->Kep->document()->findBlock(m_remoteFrom); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QStringLiteral("From dict://"))) continue;
        cursor.setPosition(block.position());
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(named);
    }
}

void DictionaryPage::finsearch() {
    const auto caption = qScopeGuard([this] { ui->ls->setText(QStringLiteral("( All )")); });
    m_buckets.rebuild(m_list->keys());
    enableLengthButtons();
}

void DictionaryPage::t1Click(QAbstractButton* sender) {
    m_list->clear();
    showExpansion(QString());
    ui->ls->setText(QStringLiteral("( ") + sender->text() + QStringLiteral(" )"));
    const auto& bucket = m_buckets.bucket(sender->property("tag").toInt());
    m_list->setKeys(bucket);
    setCounter(m_list->rowCount());
    if (m_list->rowCount() > 0 && ui->vsClassic->isChecked()) selectFirstKeyAndShow();
}

void DictionaryPage::KClick() {
    setListColumns(ui->K->value());
    // The selected key stays in view in the new arrangement.
    if (const int row = selectedRow(*ui->SAL); row >= 0) ui->SAL->scrollTo(m_list->index(row));
}

void DictionaryPage::vsClassicClick(QAbstractButton* sender) {
    const bool classic = ui->vsClassic->isChecked();
    ui->SAL->setVisible(classic);
    ui->Grid->setVisible(ui->vsModern->isChecked());
    showColours();
    showExpansion(QString());
    ui->SAL->selectionModel()->clear();
    const int tag = sender->property("tag").toInt();
    if (tag == 0) setCounter(m_list->rowCount());
    if (tag == 1) setCounter(static_cast<int>(m_buckets.bucket(0).size()));
    enableLengthButtons();
}

void DictionaryPage::SALClick() {
    const int row = selectedRow(*ui->SAL);
    if (row >= 0 && ui->vsClassic->isChecked()) {
        const std::string_view key = m_list->key(row);
        const std::optional<DictionaryHit> hit = m_shown->findKey(key);
        m_viewedHit = hit;
        if (hit) {
            showHitExpansion(*hit);
        } else {
            showExpansion(QString(), std::string::npos, remoteMeaningsOf(key));
        }
    }
    setCounter(row + 1, m_list->rowCount());
    ArrangeMeanings();
}

void DictionaryPage::GridSelectCell() {
    // With the row deselected (Ctrl+click) the counter reads position 0 and
    // the view keeps its text, as the Classic list does.
    const int row = selectedRow(*ui->Grid);
    if (row >= 0) {
        const std::optional<DictionaryHit> hit = m_grid->hit(row);
        m_viewedHit = hit;
        if (hit) {
            showHitExpansion(*hit);
        } else {
            showExpansion(QString(), std::string::npos, remoteMeaningsOf(m_grid->key(row)));
        }
    }
    setGridCounter(row);
    ArrangeMeanings();
}

void DictionaryPage::showHitExpansion(DictionaryHit hit) {
    const sources::ChosenMeanings chosen = sources::chosenMeanings(*m_shown, hit, chosenSource());
    showExpansion(expansionText(chosen.text), chosen.ownFrom, remoteMeaningsOf(m_shown->key(hit)));
}

void DictionaryPage::ArrangeMeanings() {
    // A text is broken into lines once, when it is put into the view; later
    // calls only highlight, so blank lines never pile up.
    const ArrangedMeanings arranged =
        arrangeMeanings(m_expansion, ui->AA->isChecked() && !m_expansionArranged, m_ownFrom);
    if (arranged.text != m_expansion) {
        showExpansion(arranged.text, arranged.ownFrom < 0 ? std::string::npos : std::size_t(arranged.ownFrom),
                      m_remoteText);
    }
    m_expansionArranged = true;
    // Only the part of the text the view shows is highlighted, never the
    // line that says it was cut.
    const int shown = int(std::min<qsizetype>(m_expansion.size(), kExpansionViewLength));
    QTextCursor cursor(ui->Kep->document());
    cursor.beginEditBlock();
    if (m_ownFrom >= 0 && m_ownFrom < shown) {
        // The user's meanings in a colour of their own, the markers in them
        // bold blue as all markers are.
        QTextCharFormat own;
        own.setForeground(readableTextColour(*ui->Kep, kOwnColour, palette().color(QPalette::Base)));
        own.setFontItalic(true);
        cursor.setPosition(m_ownFrom);
        cursor.setPosition(shown, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(own);
    }
    QTextCharFormat marker;
    marker.setFontWeight(QFont::Bold);
    marker.setForeground(readableTextColour(*ui->Kep, kMarkerColour, palette().color(QPalette::Base)));
    for (const TextRange& range : arranged.markers) {
        if (range.start + range.length > shown) break;
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(marker);
    }
    // A note of the user's in small type, a web address as a link.
    const MeaningExtras extras = findMeaningExtras(m_expansion.left(shown));
    QTextCharFormat note;
    note.setFontPointSize(ui->Kep->font().pointSizeF() * kNoteScale);
    for (const TextRange& range : extras.notes) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(note);
    }
    for (const LinkRange& link : extras.links) {
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorHref(link.address);
        anchor.setFontUnderline(true);
        anchor.setForeground(palette().color(QPalette::Link));
        cursor.setPosition(link.range.start);
        cursor.setPosition(link.range.start + link.range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(anchor);
    }
    showRemoteMeanings(cursor);
    cursor.endEditBlock();
    QTextCursor start(ui->Kep->document());
    ui->Kep->setTextCursor(start);
    ui->Kep->verticalScrollBar()->setValue(0);
}

void DictionaryPage::CopyClick() {
    // A text the view shows cut short is copied whole, as plain text.
    if (m_expansion.size() > kExpansionViewLength) {
        QGuiApplication::clipboard()->setText(m_expansion);
        return;
    }
    ui->Kep->selectAll();
    ui->Kep->copy();
    QTextCursor end = ui->Kep->textCursor();
    end.movePosition(QTextCursor::End);
    ui->Kep->setTextCursor(end);
}

void DictionaryPage::KepContextPopup() { CopyClick(); }

void DictionaryPage::Label4Click() {
    setListColumns(0);
    const auto restoreColumns = qScopeGuard([this] { setListColumns(ui->K->value()); });
    // Each key's meanings are its markers, or one for a text without any; the
    // count reads the stored texts, so it is the same in either view style.
    int total = 0;
    for (const std::string_view key : m_list->keys()) {
        const std::optional<DictionaryHit> hit = m_shown->findKey(key);
        const int markers = hit ? PosCount(QStringLiteral("<"),
                                           cp1252::toText(sources::chosenMeanings(*m_shown, *hit, chosenSource()).text))
                                : 0;
        total += markers > 0 ? markers : 1;
    }
    if (m_list->rowCount() > 0) {
        ui->SAL->setCurrentIndex(m_list->index(m_list->rowCount() - 1));
    }
    dialogs().message(this, QString::number(total) + QStringLiteral(" Subkata"));
}

void DictionaryPage::goBack() { revisit(m_backForward.back()); }

void DictionaryPage::goForward() { revisit(m_backForward.forward()); }

void DictionaryPage::FindContextPopup(const QPoint& position) {
    const std::unique_ptr<QMenu> menu(ui->Find->createStandardContextMenu());
    menu->addSeparator();
    // Another window may have changed the setting since.
    m_keepHistory->setChecked(m_history->keeping());
    menu->addAction(m_keepHistory);
    menu->addAction(m_clearHistory);
    menu->exec(ui->Find->mapToGlobal(position));
}

SearchMethod DictionaryPage::chosenMethod() const {
    if (ui->m2->isChecked()) return SearchMethod::Related;
    if (ui->m3->isChecked()) return SearchMethod::ContainingText;
    if (ui->m4->isChecked()) return SearchMethod::Anagram;
    return SearchMethod::Exact;
}

void DictionaryPage::recordSearch(const QString& text, SearchMethod method) {
    const history::HistoryEntry entry{QDateTime::currentSecsSinceEpoch(), method, text.toStdString()};
    // With Auto Search every key searches; a word typed is one search.
    const bool whileTyping = ui->Auto->isChecked();
    m_backForward.add(entry, whileTyping);
    m_history->add(entry, whileTyping);
    enableBackForward();
}

void DictionaryPage::revisit(const history::HistoryEntry* entry) {
    if (entry == nullptr) return;
    QRadioButton* const methods[] = {ui->m1, ui->m2, ui->m3, ui->m4};
    methods[static_cast<int>(entry->method)]->setChecked(true);
    m_revisiting = true;
    lookUp(QString::fromStdString(entry->term));
    enableBackForward();
}

bool DictionaryPage::dropDownRecentTerms() {
    m_recent->setCompletionPrefix(ui->Find->text());
    if (m_recent->completionCount() == 0) return false;
    m_recent->complete();
    return true;
}

void DictionaryPage::showRecentTerms() { m_recentTerms->setStringList(m_history->recentTerms()); }

void DictionaryPage::enableBackForward() {
    ui->btnBack->setEnabled(m_backForward.canGoBack());
    ui->btnForward->setEnabled(m_backForward.canGoForward());
}

void DictionaryPage::showExpansion(const QString& text, std::size_t ownFrom, const QString& remote) {
    // New text starts plain: the format at the caret would otherwise carry
    // the last marker's bold blue into it.
    ui->Kep->setCurrentCharFormat(QTextCharFormat());
    m_expansion = text;
    ui->Kep->setPlainText(shownText(text, kExpansionViewLength));
    m_expansionArranged = false;
    // One dictionary byte is one character of the text.
    m_ownFrom = ownFrom < std::size_t(text.size()) ? int(ownFrom) : -1;
    ui->ownMeanings->setVisible(m_ownFrom >= 0);
    m_remoteText = remote;
    m_remoteFrom = -1;
    if (text.isEmpty()) m_viewedHit.reset();
    showFavouriteState();
}

void DictionaryPage::showFavouriteState() {
    const bool viewed = m_viewedHit.has_value();
    const bool kept = viewed && favourites::holds(m_favouritesPath, cp1252::toUtf8(m_shown->key(*m_viewedHit)));
    ui->Fav->setEnabled(viewed);
    const QSignalBlocker quiet(ui->Fav);
    ui->Fav->setChecked(kept);
    ui->Fav->setIcon(
        paletteIcon(kept ? QStringLiteral(":/favourites/star-fill.svg") : QStringLiteral(":/favourites/star.svg")));
    ui->Fav->setToolTip(kept ? QStringLiteral("Kept among your favourites: a click lets it go (Ctrl+D)")
                             : QStringLiteral("Keep this key and its meanings among your favourites (Ctrl+D)"));
}

void DictionaryPage::FavClick() {
    if (!m_viewedHit) return;
    const std::string_view key = m_shown->key(*m_viewedHit);
    // The click has turned the star already: it says what the person wants.
    reportErrors(this, [&] {
        if (ui->Fav->isChecked()) {
            favourites::keep(m_favouritesPath, favourites::fromDictionary(key, m_shown->expansion(*m_viewedHit)));
        } else {
            favourites::remove(m_favouritesPath, cp1252::toUtf8(key));
        }
    });
    // After a failure the star shows the file as it is.
    showFavouriteState();
    emit favouritesChanged();
}

void DictionaryPage::setListColumns(int columns) {
    // With columns the keys fill the list top to bottom, column after column,
    // each column an equal share of the visible width; with none, one column
    // as wide as the space beside the vertical scroll bar. Called again
    // whenever that space changes size, so n always means n columns.
    QListView* list = ui->SAL;
    const int width = list->viewport()->width();
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(columns > 0);
    // Rounded up, so that no sliver of a further column shows at the right.
    const int columnWidth = columns > 0 ? (width + columns - 1) / columns : width;
    // The item height belongs to the design font and grows with it.
    const qreal pointSize = list->font().pointSizeF();
    const int itemHeight = pointSize > 0 && m_listDesignPointSize > 0
                               ? qRound(kListItemHeight * pointSize / m_listDesignPointSize)
                               : kListItemHeight;
    list->setGridSize(QSize(columnWidth, itemHeight));
}

void DictionaryPage::pageResultList(bool forward) {
    // The list's own page keys stay within a column; in columns a page is
    // every column in view, each with as many keys as the list lays out in
    // its first one.
    const int count = m_list->rowCount();
    const int firstLeft = ui->SAL->visualRect(m_list->index(0)).left();
    int rows = 1;
    while (rows < count && ui->SAL->visualRect(m_list->index(rows)).left() == firstLeft) ++rows;
    const int target =
        pageStepTarget(ui->SAL->currentIndex().row(), count, {rows, std::max(ui->K->value(), 1)}, forward);
    if (target >= 0 && target < count) ui->SAL->setCurrentIndex(m_list->index(target));
}

void DictionaryPage::selectFirstKeyAndShow() {
    // The list was just refilled, so nothing is selected: the selection
    // change shows the key.
    ui->SAL->selectionModel()->setCurrentIndex(m_list->index(0), QItemSelectionModel::ClearAndSelect);
}

int DictionaryPage::selectedRow(const QAbstractItemView& view) {
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void DictionaryPage::setCounter(int count) { ui->NI->setText(counterText(count)); }

void DictionaryPage::setCounter(int position, int count) { ui->NI->setText(counterText(position, count)); }

void DictionaryPage::setGridCounter(int row) { setCounter(row + 1, static_cast<int>(m_buckets.bucket(0).size())); }

void DictionaryPage::enableLengthButtons() {
    const bool classic = ui->vsClassic->isChecked();
    for (int n = 0; n < LengthBuckets::kCount; ++n) lengthButton(n)->setEnabled(classic && !m_buckets.isEmpty(n));
}

QAbstractButton* DictionaryPage::lengthButton(int n) const {
    return findChild<QAbstractButton*>(QStringLiteral("t%1").arg(n));
}

}  // namespace termora
