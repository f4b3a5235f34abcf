/*
 * Runs the online acronym page: a site button builds a search address from the typed term and
 * opens it in the default browser or with the command in the browser box. The box mirrors
 * m_browsers entry for entry, so each change is made at the same index in both, and each change
 * rewrites the user's file. loadBrowserList fills both at start-up; m_browserFileUnread, left set
 * when the user's own file failed to load, makes requireWholeList refuse every later change before
 * anything is touched.
 */
#include "web/OnlineSearchPage.h"

#include "ui_OnlineSearchPage.h"

#include "controls/ClickableLabel.h"
#include "platform/AppPaths.h"
#include "platform/BrowserCatalog.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/LinkOpener.h"
#include "platform/ProcessStarter.h"
#include "platform/TextFile.h"
#include "web/AcronymSites.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace termora {
namespace {

// A browser list is a few lines; one far longer is no browser list.
constexpr qint64 kBrowserFileLimit = 256 * 1024;

}  // namespace

QString OnlineSearchPage::defaultBrowserFile() { return paths::userConfigDir() + QStringLiteral("Browser.dat"); }

QString OnlineSearchPage::startingBrowserFile() { return paths::programDir() + QStringLiteral("Browser.dat"); }

OnlineSearchPage::OnlineSearchPage(QWidget* parent, const QString& browserFile, const QString& startingFile)
    : QWidget(parent),
      ui(std::make_unique<Ui::OnlineSearchPage>()),
      m_browserFile(browserFile),
      m_startingFile(startingFile) {
    ui->setupUi(this);
    // The list's own field is read out on its own as well.
    if (QLineEdit* field = ui->cmbBList->lineEdit()) field->setAccessibleName(QStringLiteral("Browser Location"));
    // Each site button is found by its object name and passes itself to MSSearch, which looks its
    // site up from that name again.
    for (const web::AcronymSite& site : web::kAcronymSites) {
        auto* button = findChild<QPushButton*>(QLatin1String(site.button));
        connectReporting(button, &QPushButton::clicked, this, [this, button] { MSSearch(button); });
    }
    // Connected to toggled, so the controls follow the box also when it is checked by code, not
    // only by a click.
    connect(ui->DefBrowse, &QCheckBox::toggled, this, &OnlineSearchPage::DefBrowseClick);
    connect(ui->btnDot, &QPushButton::clicked, this, &OnlineSearchPage::btnDotClick);
    connectReporting(ui->btnAdd3, &QPushButton::clicked, this, [this] { btnAdd3Click(); });
    connectReporting(ui->btnRemove3, &QPushButton::clicked, this, [this] { btnRemove3Click(); });
    connectReporting(ui->GFTC, &QPushButton::clicked, this, [this] { GFTCClick(); });
    ui->txtAcr->installEventFilter(this);
    connect(ui->Label10, &ClickableLabel::clicked, this, &OnlineSearchPage::fullListingCodeRequested);
}

OnlineSearchPage::~OnlineSearchPage() = default;

void OnlineSearchPage::loadBrowserList() {
    const QString file = QFileInfo::exists(m_browserFile) ? m_browserFile : m_startingFile;
    if (!QFileInfo::exists(file)) return;
    // Set before the load: if reading the user's file throws, the flag stays true and blocks every
    // change that would write over it; a failed starting file leaves it false, since the user's
    // file is then absent.
    m_browserFileUnread = file == m_browserFile;
    m_browsers = web::BrowserList::fromFile(textfile::load(file, kBrowserFileLimit));
    m_browserFileUnread = false;
    ui->cmbBList->clear();
    ui->cmbBList->addItems(m_browsers.entries());
    // An empty list leaves nothing selected rather than index 0.
    ui->cmbBList->setCurrentIndex(m_browsers.entries().isEmpty() ? -1 : 0);
}

void OnlineSearchPage::MSSearch(QAbstractButton* sender) {
    const web::AcronymSite* site = web::findAcronymSite(sender->objectName());
    if (site == nullptr) return;
    const QString address = web::siteSearchAddress(*site, ui->txtAcr->text());
    // With no address nothing is opened or started.
    if (address.isEmpty()) return;
    if (ui->DefBrowse->isChecked()) {
        OpenLink(address);
    } else {
        // The entry may quote its program and carry arguments of its own; the
        // address is one more argument, whatever characters the term holds.
        StartProcess(ui->cmbBList->currentText(), {address}, false);
    }
}

void OnlineSearchPage::DefBrowseClick() {
    const bool useList = !ui->DefBrowse->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui->cmbBList, ui->btnDot, ui->btnAdd3, ui->btnRemove3, ui->GFTC}) {
        control->setEnabled(useList);
    }
}

void OnlineSearchPage::btnDotClick() {
    const QString program = dialogs().openFileName(this, QStringLiteral("Browse"), QStringLiteral("Application (*)"));
    // An empty name leaves the box as it was.
    if (program.isEmpty()) return;
    // Quoted when needed, so that a folder with a blank in its name still
    // names one program when the entry is split into words.
    ui->cmbBList->setEditText(quoteCommandWord(program));
    ui->cmbBList->setFocus();
}

void OnlineSearchPage::btnAdd3Click() {
    // Checked first, so a refused change leaves both the list and the box untouched.
    requireWholeList();
    const QString text = ui->cmbBList->currentText();
    // indexOf ignores case, so "Opera" is refused when "opera" is listed.
    if (m_browsers.indexOf(text) >= 0) {
        dialogs().message(this, QLatin1Char('"') + text + QStringLiteral("\" is already exists !"),
                          Dialogs::Kind::Information);
        return;
    }
    ui->cmbBList->setCurrentIndex(insertBrowser(text));
    saveBrowserList();
}

void OnlineSearchPage::btnRemove3Click() {
    requireWholeList();
    // -1 when the text was edited away from every item; then nothing is removed, but the file is
    // still written.
    const int index = selectedBrowser();
    if (index >= 0) {
        // The same index in both keeps the box a mirror of the list.
        m_browsers.removeAt(index);
        ui->cmbBList->removeItem(index);
        ui->cmbBList->setCurrentIndex(-1);
    }
    saveBrowserList();
}

void OnlineSearchPage::GFTCClick() {
    requireWholeList();
    // Every installed browser counts, the first one found included.
    for (const RegisteredBrowser& browser : BrowserCatalog().browsers()) {
        // Empty commands and those already listed, in any letter case, are skipped, so a second
        // click adds nothing.
        if (browser.command.isEmpty() || m_browsers.indexOf(browser.command) >= 0) continue;
        insertBrowser(browser.command);
    }
    saveBrowserList();
}

bool OnlineSearchPage::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the Escape, so the page and its parents never receive it.
    if (watched == ui->txtAcr && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        ui->txtAcr->clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int OnlineSearchPage::insertBrowser(const QString& command) {
    // Inserting an item can change the box's edit text, so the typed text is kept and put back
    // afterwards.
    const QString typed = ui->cmbBList->currentText();
    const auto index = static_cast<int>(m_browsers.insert(command));
    ui->cmbBList->insertItem(index, command);
    ui->cmbBList->setEditText(typed);
    return index;
}

int OnlineSearchPage::selectedBrowser() const {
    const int index = ui->cmbBList->currentIndex();
    // The text must match the item exactly, case included: with the item "opera" and "Opera"
    // shown, nothing counts as selected.
    return index >= 0 && ui->cmbBList->itemText(index) == ui->cmbBList->currentText() ? index : -1;
}

void OnlineSearchPage::requireWholeList() const {
    if (!m_browserFileUnread) return;
    // The limit is given in KiB: 256 * 1024 / 1024 gives 256.
    throw UserError(cannotCreateFileMessage(m_browserFile,
                                            QStringLiteral("It could not be read whole when Termora started, so it is "
                                                           "kept as it is: make it readable and shorter than %1 KiB, "
                                                           "then start Termora again.")
                                                .arg(kBrowserFileLimit / 1024)));
}

void OnlineSearchPage::saveBrowserList() const {
    // The configuration folder may not exist yet, for instance when the list came from the
    // starting file; the write always goes to the user's file, never to the starting one.
    paths::makeFolderFor(m_browserFile);
    textfile::save(m_browserFile, m_browsers.toFile());
}

}  // namespace termora
