#include "app/TSAFrm.h"

#include "ui_TSAFrm.h"

#include "app/ProgramDictionary.h"
#include "app/StatusTexts.h"
#include "base/TermoraConstants.h"
#include "controls/AccessibleTabStrip.h"
#include "controls/LinkKeyword.h"
#include "controls/PaletteIcon.h"
#include "controls/ReadableColours.h"
#include "controls/TResizeKit.h"
#include "explain/ReaderLocation.h"
#include "explainview/ExplainPage.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/LinkOpener.h"
#include "platform/Registry.h"
#include "platform/SystemStatus.h"
#include "platform/UserError.h"
#include "reference/CountryPage.h"
#include "reference/CryptoPage.h"
#include "reference/CurrencyPage.h"
#include "reference/EmoticonPage.h"
#include "reference/FileExtensionPage.h"
#include "store/Dictionary.h"
#include "store/DictionarySource.h"
#include "store/generated/AcronymCounts.h"
#include "store/UserEntries.h"
#include "support/ContributorPage.h"
#include "support/DonationSwitch.h"
#include "support/MorePage.h"
#include "support/SupportPage.h"
#include "support/SupportWindows.h"
#include "tools/MaintenanceTools.h"
#include "views/DictionaryPage.h"
#include "views/FavouritesPage.h"
#include "web/OnlineSearchPage.h"
#include "web/TfrmUCheck.h"
#include "web/UrlToolsPage.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QScopeGuard>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

// The icons are compiled into this library; a static library must register them.
static void initTermoraResources() { Q_INIT_RESOURCE(termora); }

namespace termora {
namespace {

// A message naming lines of the user's files is open: the lines a reading
// finds meanwhile are named once it is closed.
bool g_namingUnloadedLines = false;

// A screen reader takes the main window for a frame named by its title, as
// any program's main window, not for a nameless filler (a plain widget's
// role).
QAccessibleInterface* accessibleMainWindow(const QString& className, QObject* object) {
    if (className == QLatin1String(TSAFrm::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// Captions carry the Windows line break "\r"; buttons break lines with "\n".
QString buttonCaption(QString caption) { return caption.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

}  // namespace

TSAFrm::TSAFrm(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TSAFrm>()),
      m_timer(new QTimer(this)) {
    initTermoraResources();
    QAccessible::installFactory(accessibleMainWindow);
    describeTabStripsByTheirShownTabs();
    ui->setupUi(this);
    setFixedSize(size());
    ui->Image1->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid %1;").arg(headerBandColour().name()));
    showPictures();
    showDictionaryFigures();
    ui->lu->setText(QString::fromLatin1(constants::kVersion));
    setHelpKeyword(ui->btnHome, QString::fromLatin1(constants::kHomePage));
    ui->SBPanel3->setText(QString::fromLatin1(constants::kMakerWebAddress));

    m_dictionary = new DictionaryPage(programDictionary(), ui->ABSht);
    m_tools = new MaintenanceTools(*m_dictionary, programDictionary());
    connect(&programDictionary(), &DictionarySource::changed, this, &TSAFrm::showDictionaryFigures);
    // The files are read again when they change; the first window tells of
    // the lines a change brings that cannot be loaded.
    programDictionary().watchUserFiles();
    connect(&programDictionary(), &DictionarySource::badLinesFound, this, &TSAFrm::reportUnloadedLines);
    installPages();

    const auto navigation = ui->Panel2->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : navigation) {
        // A click, and also a button put down without one: screen readers
        // toggle a toggle button rather than click it.
        connectReporting(button, &QAbstractButton::toggled, this, [this, button] {
            if (!button->isChecked()) return;
            m_switchedBy = button;
            QMetaObject::invokeMethod(
                this, [this] { m_switchedBy = nullptr; }, Qt::QueuedConnection);
            spdFreewareClick(button);
        });
        connectReporting(button, &QAbstractButton::clicked, this, [this, button] {
            // The click that put it down has brought its page already.
            if (m_switchedBy != button) spdFreewareClick(button);
        });
    }
    connect(ui->btnHome, &QAbstractButton::clicked, this, &TSAFrm::BClick);
    connect(ui->btnAbout, &QAbstractButton::clicked, this, &TSAFrm::Button6Click);
    connect(ui->btnDonate, &QAbstractButton::clicked, this, &TSAFrm::Button2Click22);
    connect(ui->btnUpdate, &QAbstractButton::clicked, this, &TSAFrm::btnUpdateClick);
    connect(ui->Icon, &ClickableLabel::doubleClicked, this, &TSAFrm::IconDblClick);
    connect(ui->lu, &ClickableLabel::doubleClicked, this, &TSAFrm::luDblClick);
    connect(m_timer, &QTimer::timeout, this, &TSAFrm::Timer1Timer);
    m_timer->start(1000);

    FormCreate();
    nameThePages();
    attachResizeKit();
}

void TSAFrm::showPictures() {
    const auto picture = [](const char* name) { return paletteIcon(QStringLiteral(":/icons/%1.svg").arg(name)); };
    const std::pair<QAbstractButton*, const char*> buttons[] = {
        {ui->btnHome, "home"},         {ui->btnAbout, "about"},       {ui->btnUpdate, "update"},
        {ui->btnDonate, "donate"},     {ui->SpeedButton6, "support"}, {ui->spdFreeware, "dictionary"},
        {ui->SpeedButton1, "online"},  {ui->SpeedButton3, "country"}, {ui->SpeedButton4, "currency"},
        {ui->SpeedButton5, "fileext"}, {ui->SpeedButton2, "extras"},  {ui->sbMore, "more"},
        {ui->sbExplain, "explain"},
    };
    for (const auto& [button, name] : buttons) button->setIcon(picture(name));
    // The header's flat buttons show the keyboard's focus with a white ring,
    // which reads on the band where the style's faint one does not.
    for (QToolButton* button : {ui->btnHome, ui->btnAbout, ui->btnUpdate, ui->btnDonate})
        button->setStyleSheet(QStringLiteral("QToolButton:focus { border: 2px solid white; border-radius: 3px; }"));
    m_programIcon = picture("termora");
    setWindowIcon(m_programIcon);
    ui->Icon->installEventFilter(this);
}

void TSAFrm::drawProgramIcon() {
    // Drawn for the label's size at the screen's pixels, as the label
    // scales its picture to its size.
    ui->Icon->setPixmap(m_programIcon.pixmap(ui->Icon->size(), devicePixelRatio()));
}

bool TSAFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Icon && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) drawProgramIcon();
    return QWidget::eventFilter(watched, event);
}

void TSAFrm::nameThePages() {
    // The tab strip is hidden, so a screen reader learns which page is in
    // front from the page's own name: its tab's caption.
    QTabWidget* pages = ui->PageControl1;
    for (int i = 0; i < pages->count(); ++i) {
        pages->widget(i)->setAccessibleName(pages->tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
}

TSAFrm::~TSAFrm() = default;

void TSAFrm::FormCreate() {
    ui->SpeedButton6->setToolTip(buttonCaption(QStringLiteral("We need your Support to\r          \"Stay Alive\"")));
    hidePageTabs();
    bringToFront(ui->ABSht);
    ui->spdFreeware->setChecked(true);
    keepOneTabStop(ui->spdFreeware);
    setNavigationCaption(ui->spdFreeware, QStringLiteral("Termora"));
    setNavigationCaption(ui->SpeedButton1, QStringLiteral("Acronym \rSearch (OL)"));
    setNavigationCaption(ui->SpeedButton3, QStringLiteral("Country \rCode"));
    setNavigationCaption(ui->SpeedButton4, QStringLiteral("Currency \rCode"));
    setNavigationCaption(ui->SpeedButton5, QStringLiteral("File \rExtension"));
    setNavigationCaption(ui->sbMore, QStringLiteral("MORE\rSoftware"));
    setNavigationCaption(ui->sbExplain, QStringLiteral("Explain \rText"));
    // A screen reader reads a button's name as one line, without the
    // breaks and blanks that lay its caption out.
    for (QAbstractButton* button : ui->Panel2->findChildren<QAbstractButton*>())
        button->setAccessibleName(button->text().simplified());
    // Each step reports its own failure and the next still runs: the
    // dictionary needs neither the registry nor the browser list.
    reportErrors(this, [] {
        registry::WriteUserRegString(QString::fromLatin1(constants::kRegistryKey),
                                     QString::fromLatin1(constants::kProductNumber),
                                     QCoreApplication::applicationFilePath());
    });
    reportErrors(this, [this] { m_online->loadBrowserList(); });
    reportUnloadedLines();
    ui->title->setText(QString::fromLatin1(constants::kProgramName));
    ui->cpr->setText(QString::fromLatin1(constants::kMakerNotice));
    // The donation window is modal and comes before the main window.
    reportErrors(this, [this] {
        if (support::donationWindowWanted()) Button2Click22();
    });
}

void TSAFrm::showDictionaryFigures() {
    const auto& dictionary = *programDictionary().current();
    setWindowTitle(QStringLiteral("Termora [%1/%2 Abbreviations]")
                       .arg(data::kAcronymMeaningCount + dictionary.addedMeanings())
                       .arg(data::kAcronymKeyCount + dictionary.addedKeys()));
}

void TSAFrm::reportUnloadedLines() {
    // Once for the program at start and once for each change of the files
    // that brings new ones, in the first window; one message at a time,
    // while the files go on being read again behind it.
    if (g_namingUnloadedLines) return;
    const QScopedValueRollback naming(g_namingUnloadedLines, true);
    for (std::vector<BadLine> badLines; !(badLines = programDictionary().takeBadLines()).empty();) {
        QString text = QStringLiteral(
            "Some lines of your own dictionary files could not be loaded; the other lines were "
            "loaded and the files were left as they are:\r");
        for (const std::string& line : describeBadLines(badLines)) {
            text += QLatin1Char('\r') + QString::fromStdString(line);
        }
        dialogs().message(this, text, Dialogs::Kind::Warning);
    }
}

void TSAFrm::installPages() {
    m_online = new OnlineSearchPage(ui->ASSht);
    connect(m_online, &OnlineSearchPage::fullListingCodeRequested, m_tools, &MaintenanceTools::Label1Click);

    // The other pages are built when they first come to the front: the first
    // paint needs none of them. The online page is built now, as its browser
    // list is read at start.
    const auto showingPage = [this](const QString& page) { reportErrors(this, [&] { showPage(page); }); };
    buildLater(ui->shtURLSE, [this] { return new UrlToolsPage(ui->shtURLSE); });
    buildLater(ui->CCCSht, [this] {
        m_crypto = new CryptoPage(ui->CCCSht);
        connect(m_crypto, &CryptoPage::fullListingCodeRequested, m_tools, &MaintenanceTools::Label1Click);
        return m_crypto;
    });
    buildLater(ui->CountrySht, [this] {
        m_countries = new CountryPage(ui->CountrySht);
        connect(m_countries, &CountryPage::fullListingCodeRequested, m_tools, &MaintenanceTools::Label1Click);
        return m_countries;
    });
    buildLater(ui->CurrSht, [this] {
        m_currencies = new CurrencyPage(ui->CurrSht);
        connect(m_currencies, &CurrencyPage::fullListingCodeRequested, m_tools, &MaintenanceTools::Label1Click);
        return m_currencies;
    });
    buildLater(ui->FBSht, [this] {
        auto* emoticons = new EmoticonPage(ui->FBSht);
        connect(emoticons, &EmoticonPage::fullListingCodeRequested, m_tools, &MaintenanceTools::Label1Click);
        return emoticons;
    });
    buildLater(ui->FileExtSht, [this] { return new FileExtensionPage(ui->FileExtSht); });
    buildLater(ui->shtSupport, [this, showingPage] {
        auto* support = new SupportPage(ui->shtSupport);
        connect(support, &SupportPage::pageRequested, this, showingPage);
        return support;
    });
    buildLater(ui->shtContrib, [this, showingPage] {
        m_contributors = new ContributorPage(ui->shtContrib);
        connect(m_contributors, &ContributorPage::pageRequested, this, showingPage);
        return m_contributors;
    });
    buildLater(ui->shtMore, [this] { return m_more = new MorePage(ui->shtMore); });
    buildLater(ui->ExplainSht, [this] {
        return m_explain =
                   new explainview::ExplainPage(programDictionary(), explain::documentReaderPath(), ui->ExplainSht);
    });
    // The favourites kept from the dictionary page, which brings their list;
    // a key searched again goes back to it.
    connect(m_dictionary, &DictionaryPage::favouritesRequested, this, [showingPage] { showingPage("shtFavourites"); });
    buildLater(ui->shtFavourites, [this] {
        auto* favourites = new FavouritesPage(ui->shtFavourites);
        connect(favourites, &FavouritesPage::searchRequested, this, &TSAFrm::lookUp);
        connect(favourites, &FavouritesPage::favouritesChanged, m_dictionary, &DictionaryPage::showFavouriteState);
        connect(m_dictionary, &DictionaryPage::favouritesChanged, favourites, &FavouritesPage::refresh);
        connect(&programDictionary(), &DictionarySource::changed, favourites, &FavouritesPage::refresh);
        return favourites;
    });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TSAFrm::buildFrontPage);
}

void TSAFrm::buildLater(QWidget* sheet, std::function<QWidget*()> build) {
    m_unbuiltPages.emplace(sheet, std::move(build));
}

void TSAFrm::bringToFront(QWidget* sheet) {
    ui->PageControl1->setCurrentWidget(sheet);
    // Already in front after the tabs were hidden, it was not built then.
    buildFrontPage();
}

void TSAFrm::buildFrontPage() {
    if (m_hidingPageTabs) return;
    QWidget* sheet = ui->PageControl1->currentWidget();
    const auto unbuilt = m_unbuiltPages.find(sheet);
    if (unbuilt == m_unbuiltPages.end()) return;
    const auto build = std::move(unbuilt->second);
    m_unbuiltPages.erase(unbuilt);
    QWidget* page = build();
    page->show();
    if (m_resizeKit != nullptr) m_resizeKit->takeDesignedControls();
}

void TSAFrm::attachResizeKit() {
    // Keeps the layout proportional and opens the window at its outer size,
    // centred inside the screen area the desktop's panels leave free.
    m_resizeKit = new TResizeKit(this);
    m_resizeKit->setObjectName(QStringLiteral("ResizeKit1"));
    m_resizeKit->setFormWidth(761);
    m_resizeKit->setFormHeight(661);
    m_resizeKit->setFormMinWidth(550);
    m_resizeKit->setFormMinHeight(550);
    m_resizeKit->setFormPos(TResizeFormPos::rpMiddleCenter);
    m_resizeKit->setValidTaskbar(true);
}

void TSAFrm::keepOneTabStop(QAbstractButton* down) {
    // The navigation bar is one stop for Tab, at the button that is down, as
    // a group of radio buttons is; the arrow keys move within it.
    for (QAbstractButton* button : ui->Panel2->findChildren<QAbstractButton*>())
        button->setFocusPolicy(button == down ? Qt::TabFocus : Qt::NoFocus);
}

void TSAFrm::hidePageTabs() {
    // Hiding the tab in front brings the next one there for a moment: no
    // page is built for that.
    const QScopedValueRollback hiding(m_hidingPageTabs, true);
    QTabWidget* pages = ui->PageControl1;
    for (int i = 0; i < pages->count(); ++i) showPageTab(i, false);
    pages->tabBar()->hide();
    // The hidden strip must not take the keyboard: Tab would stop at it
    // (the page container hands its focus to the strip) and go no further.
    pages->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Hiding the tab of the page in front hides that page as well; it stays
    // in front, shown, until another page is brought there.
    if (QWidget* front = pages->currentWidget()) front->show();
}

void TSAFrm::showPageTab(int index, bool shown) {
    // Ctrl+Tab and the wheel skip disabled tabs but not invisible ones, so a
    // hidden tab is disabled in the strip too (its page stays enabled).
    ui->PageControl1->setTabVisible(index, shown);
    ui->PageControl1->tabBar()->setTabEnabled(index, shown);
}

void TSAFrm::setNavigationCaption(QAbstractButton* button, const QString& caption) {
    button->setText(buttonCaption(caption));
}

void TSAFrm::showPage(const QString& pageName) {
    const bool focusInPages = ui->PageControl1->isAncestorOf(QApplication::focusWidget());
    if (auto* page = ui->PageControl1->findChild<QWidget*>(pageName)) bringToFront(page);
    focusFrontPage(focusInPages);
    if (pageName == ui->shtContrib->objectName()) m_contributors->loadContributors();
}

void TSAFrm::focusFrontPage(bool focusWasInPages) {
    // The dictionary page is for typing: whenever it comes to the front (a
    // click, a key, a look-up handed over), the search box has the focus.
    // Another page takes the focus over from the page before it, which lost
    // it when it was hidden; the navigation bar keeps it while the arrows
    // move in it.
    QWidget* front = ui->PageControl1->currentWidget();
    if (front == ui->ABSht) {
        m_dictionary->focusSearchBox();
        // The arrow keys of the navigation bar give the button the focus
        // after its click has brought the page: the box takes it back then.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (ui->PageControl1->currentWidget() == ui->ABSht) m_dictionary->focusSearchBox();
            },
            Qt::QueuedConnection);
        return;
    }
    if (!focusWasInPages) return;
    for (QWidget* next = front->nextInFocusChain(); next != front; next = next->nextInFocusChain()) {
        if (front->isAncestorOf(next) && next->isVisibleTo(this) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TSAFrm::lookUp(const QString& term) {
    ui->spdFreeware->setChecked(true);
    spdFreewareClick(ui->spdFreeware);
    m_dictionary->lookUp(term);
}

void TSAFrm::explainText(const QString& text) {
    ui->sbExplain->setChecked(true);
    spdFreewareClick(ui->sbExplain);
    m_explain->explainPassage(text);
}

void TSAFrm::spdFreewareClick(QAbstractButton* sender) {
    // Hiding the page in front takes the focus from it.
    const bool focusInPages = ui->PageControl1->isAncestorOf(QApplication::focusWidget());
    const auto focus = qScopeGuard([this, focusInPages] { focusFrontPage(focusInPages); });
    hidePageTabs();
    keepOneTabStop(sender);
    switch (sender->property("tag").toInt()) {
        case 0: bringToFront(ui->ABSht); break;
        case 1: bringToFront(ui->ASSht); break;
        case 2: {
            QTabWidget* pages = ui->PageControl1;
            bringToFront(ui->CCCSht);
            m_crypto->fillIfEmpty();
            for (QWidget* page : {ui->CCCSht, ui->FBSht, ui->shtURLSE}) showPageTab(pages->indexOf(page), true);
            pages->tabBar()->setFocusPolicy(Qt::TabFocus);
            pages->tabBar()->show();
            break;
        }
        case 3:
            bringToFront(ui->CountrySht);
            m_countries->fillIfEmpty();
            break;
        case 4:
            bringToFront(ui->CurrSht);
            m_currencies->fillIfEmpty();
            break;
        case 5: bringToFront(ui->FileExtSht); break;
        case 6: bringToFront(ui->shtSupport); break;
        case 12: bringToFront(ui->ExplainSht); break;
        case 11:
            // The page comes to the front even when its list cannot be loaded.
            bringToFront(ui->shtMore);
            m_more->loadMoreSoftware();
            break;
        default: break;
    }
}

void TSAFrm::Button6Click() { support::openAboutWindow(this); }

void TSAFrm::Button2Click22() { support::openDonationWindow(this); }

void TSAFrm::btnUpdateClick() {
    TfrmUCheck window(this);
    dialogs().exec(window);
}

void TSAFrm::BClick() { openHelpKeywordOf(sender()); }

void TSAFrm::IconDblClick() {
    auto* further = new TSAFrm(this);
    further->setAttribute(Qt::WA_DeleteOnClose);
    further->show();
}

void TSAFrm::luDblClick() { OpenLink(paths::programDir()); }

void TSAFrm::Timer1Timer() {
    const int battery = systemstatus::batteryLevel();
    ui->SBPanel0->setText(memoryPanelText(systemstatus::memoryLoad()));
    ui->SBPanel1->setText(powerPanelText(battery));
    ui->SBPanel2->setText(uptimePanelText(systemstatus::tickCount()));
}

void TSAFrm::FormActivate() {
    // The search box takes the focus only where it can: on the dictionary page.
    if (ui->PageControl1->currentWidget() == ui->ABSht) m_dictionary->focusSearchBox();
}

bool TSAFrm::event(QEvent* event) {
    // Another screen may have another pixel density.
    if (event->type() == QEvent::ScreenChangeInternal) drawProgramIcon();
    return QWidget::event(event);
}

void TSAFrm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

}  // namespace termora
