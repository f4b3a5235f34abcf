// The online acronym search page: site buttons, the term field, the browser
// list and its file.

#include "common/Controls.h"
#include "common/HangGuard.h"
#include "common/RecordingLinkOpener.h"
#include "common/RecordingProcessStarter.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "web/AcronymSites.h"
#include "web/OnlineSearchPage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace termora;
using namespace termora::testing;

namespace {

// Drives the online acronym search page through its widgets and checks what leaves it: addresses
// handed to the link opener when the default browser is chosen, argument lists handed to the
// process starter when a listed browser is chosen, and the bytes of the browser list file. Each
// test gets a fresh temporary folder and a page built on two paths in it: the user's list and the
// starting list beside the program. Neither file exists until a test writes it. Recorders and
// dialog scripts live only inside a test. The controls are looked up by object name anew on every
// use, so a test may replace the page midway.
QStringList items(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) texts.append(box.itemText(i));
    return texts;
}

// The page's controls the tests use, found by their object names.
struct OnlineSearchControls {
    explicit OnlineSearchControls(const QObject& window) : page(window) {}

    // Must stay the first member: members initialise in declaration order, so page has to be bound
    // before the child lookups below use it.
    const QObject& page;
    QLineEdit* txtAcr = child<QLineEdit>(page, "txtAcr");
    QLabel* Label10 = child<QLabel>(page, "Label10");
    QPushButton* acrAbbreviations = child<QPushButton>(page, "acrAbbreviations");
    QPushButton* acrAcronymattic = child<QPushButton>(page, "acrAcronymattic");
    QPushButton* Button9 = child<QPushButton>(page, "Button9");
    QCheckBox* DefBrowse = child<QCheckBox>(page, "DefBrowse");
    QComboBox* cmbBList = child<QComboBox>(page, "cmbBList");
    QPushButton* btnDot = child<QPushButton>(page, "btnDot");
    QPushButton* btnAdd3 = child<QPushButton>(page, "btnAdd3");
    QPushButton* btnRemove3 = child<QPushButton>(page, "btnRemove3");
    QPushButton* GFTC = child<QPushButton>(page, "GFTC");
};

}  // namespace

class OnlineSearchPageTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A new folder per test, so a list file written by one test cannot reach the next; the
        // config and program subfolders are not created here.
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = m_dir->filePath("config/Browser.dat");
        m_starting = m_dir->filePath("program/Browser.dat");
        // Built on paths inside the temporary folder; theListIsTheUsersOwn is the one test that
        // builds a page on the default paths.
        m_page = std::make_unique<OnlineSearchPage>(nullptr, m_file, m_starting);
    }
    // The page is destroyed before the folder it writes into, which the next init replaces.
    void cleanup() { m_page.reset(); }

    void siteButtonsOpenTheirSiteWithTheDefaultBrowser_data() {
        QTest::addColumn<QString>("button");
        // One row per entry of the site table, named after the button's object name, so every site
        // in the table is covered without a change here.
        for (const web::AcronymSite& site : web::kAcronymSites) QTest::newRow(site.button) << QString(site.button);
    }
    void siteButtonsOpenTheirSiteWithTheDefaultBrowser() {
        QFETCH(QString, button);
        LinkRecorder links;
        ProcessRecorder processes;
        // DefBrowse starts checked, so the default-browser path is taken: one link opened and no
        // process. The expected address comes from siteSearchAddress itself, so this checks each
        // button's wiring rather than the encoding.
        controls().txtAcr->setText("R+D lab");
        m_page->findChild<QPushButton*>(button)->click();
        QCOMPARE(links.opened, QStringList{web::siteSearchAddress(*web::findAcronymSite(button), "R+D lab")});
        QVERIFY(processes.started.isEmpty());
    }

    void anEmptyTermOpensNothing() {
        LinkRecorder links;
        // The term field is empty after init, so this click must open no link.
        controls().acrAbbreviations->click();
        QVERIFY(links.opened.isEmpty());
    }

    void aBrowserOfTheListGetsTheAddressAfterItsEntry() {
        LinkRecorder links;
        ProcessRecorder processes;
        controls().DefBrowse->setChecked(false);
        controls().cmbBList->setEditText("\"/opt/My Browser/run\" --private");
        controls().txtAcr->setText("R+D lab");
        controls().acrAcronymattic->click();
        // The entry is split like a command line: the quoted path with its blank stays one
        // argument, --private follows, and the address comes last. For this site "R+D lab" becomes
        // "R%2BD+lab.html": the plus becomes %2B and the blank a plus.
        QCOMPARE(processes.started,
                 (QList<QStringList>{{"/opt/My Browser/run", "--private", "http://www.acronymattic.com/R%2BD+lab.html"}}));
        QCOMPARE(processes.waited, QList<bool>{false});
        QVERIFY(links.opened.isEmpty());
    }

    // Whatever a pasted term holds (tabs, line breaks, quotes), the address
    // reaches the browser as one argument, after the entry's own words.
    void theAddressIsOneArgumentWhateverTheTermHolds_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("address");
        // For this site tab and line break pass through unencoded and a blank becomes %20, so the
        // expected address still holds them. In "5% 2B" the percent sign is kept as it is and only
        // the blank is encoded, giving "5%%202B".
        QTest::newRow("tab and an option") << "ram\t--renderer-cmd-prefix=touch /tmp/x"
                                           << "http://www.abbreviations.com/ram\t--renderer-cmd-prefix=touch%20/tmp/x";
        QTest::newRow("line break") << "ram\n--incognito" << "http://www.abbreviations.com/ram\n--incognito";
        QTest::newRow("quote") << "ab c+d\"e" << "http://www.abbreviations.com/ab%20c+d\"e";
        QTest::newRow("percent sign") << "5% 2B" << "http://www.abbreviations.com/5%%202B";
    }
    void theAddressIsOneArgumentWhateverTheTermHolds() {
        QFETCH(QString, term);
        QFETCH(QString, address);
        ProcessRecorder processes;
        enableList();
        controls().cmbBList->setEditText("firefox --new-window");
        // Pasting through the clipboard with Ctrl+V enters the term as a user would; the
        // comparison after it confirms the field kept tabs and line breaks intact.
        QGuiApplication::clipboard()->setText(term);
        controls().txtAcr->setFocus();
        QTest::keyClick(controls().txtAcr, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(controls().txtAcr->text(), term);
        QTest::mouseClick(controls().acrAbbreviations, Qt::LeftButton);
        // Exactly three arguments: the entry's two words and the whole address, whatever blanks,
        // tabs or option-like text it holds.
        QCOMPARE(processes.started, (QList<QStringList>{{"firefox", "--new-window", address}}));
    }

    void aBrowserThatCannotStartIsReported() {
        // The real starter, with a program that does not exist: nothing runs.
        controls().DefBrowse->setChecked(false);
        controls().cmbBList->setEditText("/nonexistent/termora-browser");
        controls().txtAcr->setText("ram");
        // Called directly: Qt's widget code is built without exceptions, so the
        // error must not unwind through a click.
        QCOMPARE(userErrorOf([&] { m_page->MSSearch(controls().Button9); }),
                 QString("System Error.  Code: 2.\r\nNo such file or directory"));
        // The failed start leaves the term in the field.
        QCOMPARE(controls().txtAcr->text(), QString("ram"));
    }

    void escapeEmptiesTheTermField() {
        controls().txtAcr->setText("ram");
        // Escape empties the field, and keys typed afterwards still reach it.
        QTest::keyClick(controls().txtAcr, Qt::Key_Escape);
        QCOMPARE(controls().txtAcr->text(), QString());
        QTest::keyClicks(controls().txtAcr, "ab");
        QCOMPARE(controls().txtAcr->text(), QString("ab"));
    }

    void theLabelAsksForTheFullListing() {
        QSignalSpy asked(m_page.get(), &OnlineSearchPage::fullListingCodeRequested);
        // Only a left click emits fullListingCodeRequested; the right click before it must not.
        QTest::mouseClick(controls().Label10, Qt::RightButton);
        QCOMPARE(asked.count(), 0);
        QTest::mouseClick(controls().Label10, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
    }

    void defaultBrowserSwitchGreysTheList() {
        // The five controls that only matter when a listed browser is used.
        const QList<QWidget*> listControls{controls().cmbBList, controls().btnDot, controls().btnAdd3, controls().btnRemove3, controls().GFTC};
        // The page starts with the default browser chosen, so they start disabled; each click on
        // DefBrowse switches all five together.
        QVERIFY(controls().DefBrowse->isChecked());
        for (QWidget* control : listControls) QVERIFY(!control->isEnabled());
        controls().DefBrowse->click();
        for (QWidget* control : listControls) QVERIFY(control->isEnabled());
        controls().DefBrowse->click();
        for (QWidget* control : listControls) QVERIFY(!control->isEnabled());
    }

    void loadBrowserList_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");
        // Lines may end in CRLF or LF alone; entries are sorted and the first is selected. In
        // "b\n\na\n" the blank middle line becomes an empty entry that sorts first, while the
        // final line break adds none. An empty file gives no entries and index -1.
        QTest::newRow("sorted, first selected") << QByteArray("zeta\r\nAlpha\r\nbeta") << QStringList{"Alpha", "beta", "zeta"}
                                                << "Alpha";
        QTest::newRow("empty line kept") << QByteArray("b\n\na\n") << QStringList{"", "a", "b"} << "";
        QTest::newRow("empty file") << QByteArray() << QStringList{} << "";
    }
    void loadBrowserList() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        // writeFile must succeed even though the config folder did not exist before.
        QVERIFY(writeFile(m_file, bytes));
        m_page->loadBrowserList();
        QCOMPARE(items(*controls().cmbBList), entries);
        QCOMPARE(controls().cmbBList->currentIndex(), entries.isEmpty() ? -1 : 0);
        QCOMPARE(controls().cmbBList->currentText(), shown);
    }

    void theListIsTheUsersOwn() {
        // Points the configuration home into the temporary folder, so the default-constructed page
        // below reads and writes there, in the Velmont folder under it.
        qputenv("XDG_CONFIG_HOME", m_dir->filePath("user config").toLocal8Bit());
        const QString own = m_dir->filePath("user config/Velmont/Browser.dat");
        QCOMPARE(OnlineSearchPage::defaultBrowserFile(), own);
        // The starting list sits beside the test binary; the add below must not create it.
        QCOMPARE(OnlineSearchPage::startingBrowserFile(), QCoreApplication::applicationDirPath() + "/Browser.dat");
        m_page = std::make_unique<OnlineSearchPage>();
        m_page->loadBrowserList();
        enableList();
        add("/usr/bin/firefox");
        // The add writes the user's file, folder included, as CRLF lines.
        QCOMPARE(readFile(own), QByteArray("/usr/bin/firefox\r\n"));
        QVERIFY(!QFile::exists(OnlineSearchPage::startingBrowserFile()));
    }

    void aListBesideTheProgramIsTheStartingList() {
        // Only the starting list exists, so it is the one loaded.
        QVERIFY(writeFile(m_starting, "/opt/portable/browser\r\n"));
        m_page->loadBrowserList();
        QCOMPARE(items(*controls().cmbBList), QStringList{"/opt/portable/browser"});
        enableList();
        add("/usr/bin/firefox");
        // The add writes the starting entries plus the new one to the user's file and leaves the
        // starting list byte for byte.
        QCOMPARE(readFile(m_file), QByteArray("/opt/portable/browser\r\n/usr/bin/firefox\r\n"));
        QCOMPARE(readFile(m_starting), QByteArray("/opt/portable/browser\r\n"));

        // Once the user has a list of their own, it is the one read.
        QVERIFY(writeFile(m_file, "own\r\n"));
        m_page->loadBrowserList();
        QCOMPARE(items(*controls().cmbBList), QStringList{"own"});
    }

    void loadingWithoutTheFileLeavesTheListEmpty() {
        // Neither file exists: no error, an empty list and no selection.
        m_page->loadBrowserList();
        QCOMPARE(controls().cmbBList->count(), 0);
        QCOMPARE(controls().cmbBList->currentIndex(), -1);
    }

    // Nothing that can sit under the name holds the window: a fifo, a device,
    // a list of megabytes are refused with a message.
    void aFileThatCannotBeReadIsReported_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << "Is a directory";
        QTest::newRow("fifo") << "fifo" << "Not a regular file";
        QTest::newRow("link to an endless device") << "endless device" << "Not a regular file";
        QTest::newRow("megabytes of entries") << "long" << "File too large";
    }
    void aFileThatCannotBeReadIsReported() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const HangGuard guard;
        // The long row writes 20 lines of 100 000 x's plus CRLF, 2 000 040 bytes, which must be
        // refused as too large; the other rows put the named kind of item at the list's path.
        if (kind == "long") QVERIFY(writeFile(m_file, QByteArray(100'000, 'x').append("\r\n").repeated(20)));
        else QVERIFY(putInPlaceOfFile(m_file, kind));
        // The message names the file and a reason for each kind, and the list stays empty.
        QCOMPARE(userErrorOf([&] { m_page->loadBrowserList(); }), "Cannot open file \"" + m_file + "\". " + reason);
        QCOMPARE(controls().cmbBList->count(), 0);
    }

    // A list that could not be read whole is never written over: each change
    // is refused with the reason, and the file keeps every entry.
    void aListNotReadWholeIsKept_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("300 000 lines") << "long";
        QTest::newRow("no permission to read") << "unreadable";
    }
    void aListNotReadWholeIsKept() {
        QFETCH(QString, kind);
        if (kind == "unreadable" && ::geteuid() == 0) QSKIP("root reads a file of mode 000");
        QByteArray lines;
        // 300 000 lines of 20 to 25 bytes, about 7.4 MB in all; the unreadable row keeps only the
        // first 1000 bytes, so size is not what fails there.
        for (int i = 0; i < 300'000; ++i) lines += "/usr/bin/browser-" + QByteArray::number(i) + "\r\n";
        QVERIFY(writeFile(m_file, kind == "long" ? lines : lines.left(1000)));
        // Taken before the mode change so the end can compare the file byte for byte.
        const QByteArray before = readFile(m_file);
        if (kind == "unreadable") QVERIFY(QFile::setPermissions(m_file, {}));
        DialogScript dialogs;
        // The failed load must report something; the changes below then run against a list the
        // page did not read whole.
        QVERIFY(!userErrorOf([&] { m_page->loadBrowserList(); }).isEmpty());
        enableList();
        // Add, remove and get-from-this-computer each try to rewrite the file, and each must be
        // refused with its own error dialog.
        add("/usr/bin/firefox");
        controls().btnRemove3->click();
        controls().GFTC->click();
        QCOMPARE(dialogs.messages.size(), 3);
        for (const auto& message : dialogs.messages) {
            QCOMPARE(message.kind, Dialogs::Kind::Error);
            QVERIFY2(message.text.startsWith("Cannot create file \"" + m_file + "\". It could not be read whole"),
                     qPrintable(message.text));
        }
        // No entry reaches the shown list either.
        QCOMPARE(controls().cmbBList->count(), 0);
        // Read permission is given back so readFile can compare.
        QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readFile(m_file), before);
    }

    void addSortsInAndRewritesTheFile() {
        DialogScript dialogs;
        enableList();
        // Each add re-sorts and rewrites the whole file, and the entry just added stays selected:
        // beta, added last, is the current text.
        for (const char* entry : {"zeta", "Alpha", "beta"}) add(entry);
        QCOMPARE(items(*controls().cmbBList), (QStringList{"Alpha", "beta", "zeta"}));
        QCOMPARE(readFile(m_file), QByteArray("Alpha\r\nbeta\r\nzeta\r\n"));
        QCOMPARE(controls().cmbBList->currentText(), QString("beta"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void addReportsADuplicateIgnoringCase() {
        DialogScript dialogs;
        enableList();
        add("/usr/bin/Firefox");
        // This text differs only in case, so it is refused with an information dialog, and file
        // and list keep the first spelling.
        add("/USR/BIN/FIREFOX");
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QString("\"/USR/BIN/FIREFOX\" is already exists !"));
        QCOMPARE(dialogs.messages[0].kind, Dialogs::Kind::Information);
        QCOMPARE(items(*controls().cmbBList), QStringList{"/usr/bin/Firefox"});
        QCOMPARE(readFile(m_file), QByteArray("/usr/bin/Firefox\r\n"));
    }

    void addOfAnEmptyTextAddsAnEmptyEntry() {
        enableList();
        add("b");
        // An empty text is not refused: it becomes an entry, sorts first and is written as an
        // empty CRLF line.
        add("");
        QCOMPARE(items(*controls().cmbBList), (QStringList{"", "b"}));
        QCOMPARE(readFile(m_file), QByteArray("\r\nb\r\n"));
    }

    void removeDeletesTheSelectedEntry() {
        QVERIFY(writeFile(m_file, "a\r\nb\r\nc\r\n"));
        m_page->loadBrowserList();
        enableList();
        // Index 1 is "b" in the loaded, sorted list.
        controls().cmbBList->setCurrentIndex(1);
        controls().btnRemove3->click();
        QCOMPARE(items(*controls().cmbBList), (QStringList{"a", "c"}));
        QCOMPARE(readFile(m_file), QByteArray("a\r\nc\r\n"));
    }

    void removeWithoutASelectionRewritesTheFileUnchanged() {
        QVERIFY(writeFile(m_file, "a\r\nb\r\n"));
        m_page->loadBrowserList();
        enableList();
        controls().cmbBList->setEditText("typed, not an entry");
        // The file is deleted before the click, so its return shows that remove rewrote it from
        // the list even though the typed text matched no entry and nothing was removed.
        QVERIFY(QFile::remove(m_file));
        controls().btnRemove3->click();
        QCOMPARE(items(*controls().cmbBList), (QStringList{"a", "b"}));
        QCOMPARE(readFile(m_file), QByteArray("a\r\nb\r\n"));
    }

    void anUnwritableConfigurationFolderIsReportedAndTheChangeKept() {
        // A plain file named blocked stands where the list's folder must be made, so writing fails
        // with Not a directory.
        QVERIFY(writeFile(m_dir->filePath("blocked"), "a file where the folder belongs"));
        const QString file = m_dir->filePath("blocked/Browser.dat");
        m_page = std::make_unique<OnlineSearchPage>(nullptr, file, m_starting);
        enableList();
        controls().cmbBList->setEditText("/usr/bin/firefox");
        // Called directly for the same reason as MSSearch above; the shown list keeps the new
        // entry although the file was not written.
        QCOMPARE(userErrorOf([&] { m_page->btnAdd3Click(); }), "Cannot create file \"" + file + "\". Not a directory");
        QCOMPARE(items(*controls().cmbBList), QStringList{"/usr/bin/firefox"});
    }

    // A program in a folder with a blank is quoted, so that it still starts
    // and the entry saved by "Add" reads back as the same program.
    void aChosenProgramWithBlanksOrQuotesIsQuoted_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("text");
        // Each embedded quote becomes three and the whole path is wrapped in quotes, so the Best
        // row shows """Best""" between the outer quotes.
        QTest::newRow("blank") << "/opt/My Browser/run" << "\"/opt/My Browser/run\"";
        QTest::newRow("blank and quote") << "/opt/My \"Best\" Browser/run" << "\"/opt/My \"\"\"Best\"\"\" Browser/run\"";
    }
    void aChosenProgramWithBlanksOrQuotesIsQuoted() {
        QFETCH(QString, program);
        QFETCH(QString, text);
        DialogScript dialogs;
        ProcessRecorder processes;
        enableList();
        // The scripted file dialog answers the browse button's request with this program.
        dialogs.fileAnswers.enqueue(program);
        QTest::mouseClick(controls().btnDot, Qt::LeftButton);
        QCOMPARE(controls().cmbBList->currentText(), text);
        QTest::mouseClick(controls().btnAdd3, Qt::LeftButton);
        QCOMPARE(readFile(m_file), text.toUtf8() + "\r\n");

        // A new page reading the saved file shows the quoting round-trips: the search starts the
        // program, blanks and quotes included, as one unquoted argument.
        m_page = std::make_unique<OnlineSearchPage>(nullptr, m_file, m_starting);
        m_page->loadBrowserList();
        enableList();
        controls().txtAcr->setText("ram");
        QTest::mouseClick(controls().acrAbbreviations, Qt::LeftButton);
        QCOMPARE(processes.started, (QList<QStringList>{{program, "http://www.abbreviations.com/ram"}}));
    }

    void browsePutsTheChosenProgramIntoTheText() {
        DialogScript dialogs;
        enableList();
        dialogs.fileAnswers.enqueue("/opt/browser/run");
        controls().btnDot->click();
        QCOMPARE(controls().cmbBList->currentText(), QString("/opt/browser/run"));
        // Browsing only fills the edit text; nothing is added to the list.
        QCOMPARE(controls().cmbBList->count(), 0);
        controls().btnDot->click();  // cancelled: the text stays
        QCOMPARE(controls().cmbBList->currentText(), QString("/opt/browser/run"));
    }

    void getFromThisComputerAddsEveryInstalledBrowserOnce() {
        QTemporaryDir data;
        // Both data locations point into a temporary folder, so only the three desktop files below
        // are found.
        qputenv("XDG_DATA_HOME", data.filePath("home").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", data.filePath("system").toLocal8Bit());
        const QByteArray browser = "[Desktop Entry]\nType=Application\nCategories=Network;WebBrowser;\nExec=";
        QVERIFY(writeFile(data.filePath("home/applications/a-first.desktop"), browser + "\"/opt/My Browser/run\" --private %U\n"));
        QVERIFY(writeFile(data.filePath("system/applications/firefox.desktop"), browser + "firefox %u\n"));
        // The Exec line here is empty, so this file gives no entry.
        QVERIFY(writeFile(data.filePath("system/applications/empty.desktop"), browser + "\n"));
        // FIREFOX is already listed; the firefox found on the computer matches it regardless of
        // case and is not added again.
        QVERIFY(writeFile(m_file, "FIREFOX\r\n"));
        m_page->loadBrowserList();
        enableList();

        controls().GFTC->click();
        // The field codes %U and %u are dropped from the Exec lines, and the quoted path keeps its
        // quotes.
        const QStringList expected{"\"/opt/My Browser/run\" --private", "FIREFOX"};
        QCOMPARE(items(*controls().cmbBList), expected);
        QCOMPARE(readFile(m_file), QByteArray("\"/opt/My Browser/run\" --private\r\nFIREFOX\r\n"));
        // The selection stays on FIREFOX, the entry selected when the list was loaded.
        QCOMPARE(controls().cmbBList->currentText(), QString("FIREFOX"));

        // A second run finds only entries already listed and changes nothing.
        controls().GFTC->click();
        QCOMPARE(items(*controls().cmbBList), expected);
    }

private:
    // Looks the controls up again on each call, so it follows m_page after a test replaces it.
    OnlineSearchControls controls() const { return OnlineSearchControls(*m_page); }
    // Unchecking DefBrowse enables the list controls, which the list tests need before they click
    // them.
    void enableList() { controls().DefBrowse->setChecked(false); }
    // Types the text into the list's edit field and clicks Add, as a user would.
    void add(const QString& text) {
        controls().cmbBList->setEditText(text);
        controls().btnAdd3->click();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;       // the user's list
    QString m_starting;   // the list beside the program
    std::unique_ptr<OnlineSearchPage> m_page;
};

QTEST_MAIN(OnlineSearchPageTest)
#include "OnlineSearchPageTest.moc"
