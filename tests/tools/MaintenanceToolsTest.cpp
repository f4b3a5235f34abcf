// The maintainers' tools: full-listing code, record export, add-entry dialogs.

#include "common/AcronymStore.h"
#include "common/Controls.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/FixtureStore.h"
#include "common/HangGuard.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "platform/TextFile.h"
#include "platform/UserDataFolder.h"
#include "platform/UserError.h"
#include "store/DictionarySource.h"
#include "tools/MaintenanceTools.h"
#include "tools/RecordExport.h"
#include "views/DictionaryPage.h"
#include "views/ResultGridModel.h"
#include "views/ResultListModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using termora::DictionaryPage;
using termora::DictionarySource;
using termora::MaintenanceTools;
using termora::testing::DictionaryControls;
using termora::testing::rightClick;

class MaintenanceToolsTest : public QObject {
    Q_OBJECT

private:
    // HOME is pointed at this folder for the whole run, and the export is read back from it as
    // SA.txt.
    QTemporaryDir m_home;
    // Built once for the whole class from the fixture entries alone. Only the page and the tools
    // are rebuilt for each test.
    termora::DictionarySource m_source{termora::DictionaryReader(termora::fixture::store().entries())};
    std::unique_ptr<DictionaryPage> m_page;
    MaintenanceTools* m_tools = nullptr;

    // The path is worked out again on each call because entriesLiveInTheUsersDataFolder changes
    // XDG_DATA_HOME and expects the path to follow it.
    QString newTxt() const { return termora::tools::newEntriesPath(); }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        // Set before any test slot runs, so every path derived from HOME during the run points
        // into m_home.
        qputenv("HOME", m_home.path().toLocal8Bit());
    }
    void init() {
        // Each test gets a new page and new tools bound to it, both over the shared m_source.
        m_page = std::make_unique<DictionaryPage>(m_source);
        m_tools = new MaintenanceTools(*m_page, m_source);
        m_page->show();
        // The mouse clicks and right-clicks below need the page shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // Both a file and a folder are removed under New.txt's name because the unreadable-file
        // rows put a folder, a fifo or a link there. The export file is removed too, so a test
        // reads only what its own Button3Click wrote.
        QFile::remove(newTxt());
        QDir(newTxt()).removeRecursively();
        QFile::remove(termora::tools::exportPath());
    }
    void cleanup() {
        // Only the page is reset here. m_tools is replaced by the next init.
        m_page.reset();
        QFile::remove(newTxt());
        QDir(newTxt()).removeRecursively();
    }

    // With Auto checked, a click on Label1 puts the full-listing code into Find and queues one
    // search. Calling Label1Click again while the code is already there queues nothing more. Once
    // the queue runs, the list and the grid both hold every fixture record.
    void fullListingCodeGoesIntoTheSearchBoxOnce() {
        const DictionaryControls ui(*m_page);
        ui.Auto->setChecked(true);
        QTest::mouseClick(ui.Label1, Qt::LeftButton);
        QCOMPARE(ui.Find->text(), QString("27041995"));
        // pendingSearches counts searches queued but not yet run, so it is 1 until events are
        // processed.
        QCOMPARE(m_page->pendingSearches(), 1);
        m_tools->Label1Click();  // the code is already there: no second search
        QCOMPARE(m_page->pendingSearches(), 1);
        // Runs the queued search, which fills the list and the grid.
        QCoreApplication::processEvents();
        QCOMPARE(m_page->resultList().rowCount(), termora::fixture::store().recordCount());
        QCOMPARE(m_page->resultGrid().rowCount(), termora::fixture::store().recordCount());

        ui.Auto->setChecked(false);
        ui.Find->clear();
        // With Find empty and Auto off, the click still writes the code into Find but queues
        // nothing.
        m_tools->Label1Click();
        QCOMPARE(m_page->pendingSearches(), 0);  // without Auto Search only the text changes
    }

    void fullListingOverTheRealDictionary() {
        // The built-in store instead of the fixture, so the code is checked against every real
        // record. The page is never shown.
        const termora::DictionarySource builtIn(termora::DictionaryReader(termora::AcronymStore::builtIn().entries()));
        DictionaryPage page(builtIn);
        const DictionaryControls ui(page);
        const int all = termora::AcronymStore::builtIn().recordCount();
        ui.Find->setText("27041995");
        // DoSearch called directly applies its results at once: the row counts below are read with
        // no event processing.
        page.DoSearch();
        QCOMPARE(page.resultList().rowCount(), all);
        QCOMPARE(page.resultGrid().rowCount(), all);
        // The first of all records is selected, so the counter reads "[ 1 / all ]".
        QCOMPARE(ui.NI->text(), QString("[ 1 / %1 ]").arg(all));
        // With a trailing blank the text is no longer exactly the code, so it is searched as
        // ordinary text and lists fewer than all records.
        ui.Find->setText("27041995 ");
        page.DoSearch();
        QVERIFY(page.resultList().rowCount() < all);
    }

    // Each right-click on the NI counter flips Button3 between hidden and shown. Kar stays hidden
    // throughout, with "A" as its current text.
    void counterRightClickTogglesTheExportButton() {
        const DictionaryControls ui(*m_page);
        QVERIFY(ui.Button3->isHidden());
        rightClick(*ui.NI);
        QVERIFY(!ui.Button3->isHidden());
        rightClick(*ui.NI);
        QVERIFY(ui.Button3->isHidden());
        QVERIFY(ui.Kar->isHidden());
        QCOMPARE(ui.Kar->currentText(), QString("A"));
    }

    void exportWritesTableAByteForByte() {
        // Writes table 0 of the source into SA.txt in HOME. The bytes are compared as written, not
        // decoded.
        m_tools->Button3Click();
        const QByteArray written = termora::testing::readFile(m_home.filePath("SA.txt"));
        const auto lines = termora::textfile::splitLines(written);
        // One CR LF terminated line per entry of table 0, and no other lines.
        QCOMPARE(lines.size(), qsizetype(termora::fixture::store().table(0).size()));
        QVERIFY(written.startsWith("(S:'AbL [1]';L:'Arbeitsgemeinschaft B\xe4uerliche Landwirtschaft eV (Germany)'),\r\n"));
        QVERIFY(written.endsWith("'),\r\n"));
        QVERIFY(!written.contains("3DES"));  // never the table of other initials
        // EL on the page is filled with the same lines, one item per line.
        QCOMPARE(DictionaryControls(*m_page).EL->count(), lines.size());
    }

    // Whatever sits under the export's name, the export neither waits nor
    // writes through it: a message names the file.
    void exportFailureReportsTheFileAndKeepsTheLines_data() {
        // kind chooses what putInPlaceOfFile puts at the export's path. reason is the text
        // expected after the file name in the message.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << "Is a directory";
        QTest::newRow("fifo") << "fifo" << "Not a regular file";
        QTest::newRow("link to a device") << "null device" << "Not a regular file";
    }
    void exportFailureReportsTheFileAndKeepsTheLines() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Held for the whole row, around the export call.
        const termora::testing::HangGuard guard;
        const QString path = m_home.filePath("SA.txt");
        QVERIFY(termora::testing::putInPlaceOfFile(path, kind));
        // userErrorOf runs the call and returns the text of the UserError it raises. The message
        // quotes the full path, then gives the reason.
        QCOMPARE(termora::testing::userErrorOf([&] { m_tools->Button3Click(); }),
                 "Cannot create file \"" + path + "\". " + reason);
        // EL is still filled with every line of table 0 even though the file could not be created.
        QCOMPARE(DictionaryControls(*m_page).EL->count(), qsizetype(termora::fixture::store().table(0).size()));
        // Clears the path so the next row can put its own kind there.
        termora::testing::removeInPlaceOfFile(path);
    }

    void addEntryAppendsRecordLines_data() {
        // Each row gives the answers to the two input boxes, the file's bytes before, and its
        // exact bytes after.
        QTest::addColumn<QStringList>("answers");  // key, expansion; a missing answer is Cancel
        QTest::addColumn<QByteArray>("before");    // "<missing>" for no file
        QTest::addColumn<QByteArray>("after");
        // A record is written as (S:'key';L:'expansion'), ending in CR LF. Apostrophes inside are
        // written as typed, and the cancel rows show the file is rewritten with CR LF line ends
        // and a final CR LF. Nothing is added for an empty key.
        QTest::newRow("first entry creates the file")
            << QStringList{"XER", "XML Encoding Rules"} << QByteArray("<missing>")
            << QByteArray("(S:'XER';L:'XML Encoding Rules'),\r\n");
        QTest::newRow("second entry is appended")
            << QStringList{"RAM", "Random Access Memory"} << QByteArray("(S:'XER';L:'XML Encoding Rules'),\r\n")
            << QByteArray("(S:'XER';L:'XML Encoding Rules'),\r\n(S:'RAM';L:'Random Access Memory'),\r\n");
        QTest::newRow("apostrophes stay single") << QStringList{"I'M", "It's Me"} << QByteArray("<missing>")
                                                 << QByteArray("(S:'I'M';L:'It's Me'),\r\n");
        QTest::newRow("cancel still rewrites with CR LF")
            << QStringList{} << QByteArray("a\nb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("cancel creates an empty file") << QStringList{} << QByteArray("<missing>") << QByteArray();
        QTest::newRow("empty key adds nothing") << QStringList{"", "x"} << QByteArray("<missing>") << QByteArray();
    }
    void addEntryAppendsRecordLines() {
        QFETCH(QStringList, answers);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // "<missing>" leaves New.txt absent, as init removed it.
        if (before != "<missing>") QVERIFY(termora::testing::writeFile(newTxt(), before));
        termora::testing::DialogScript dialogs;
        // Answers are consumed in order, one per input box.
        for (const QString& answer : answers) dialogs.inputAnswers.enqueue(answer);
        // A right-click on Label3 opens the add-entry input boxes.
        rightClick(*DictionaryControls(*m_page).Label3);
        QCOMPARE(dialogs.inputs.size(), 2);  // the second box comes even after a cancel
        QCOMPARE(dialogs.inputs[0].caption, QString("Tambah Data"));
        QCOMPARE(dialogs.inputs[0].prompt, QString("Singkatan"));
        QCOMPARE(dialogs.inputs[1].prompt, QString("Kepanjangan"));
        // Byte for byte, so line ends and quoting are checked as well as content.
        QCOMPARE(termora::testing::readFile(newTxt()), after);
    }

    // An entry typed into the dialogs is found by the next search, in this
    // page and in any other over the same dictionary; one the dictionary
    // cannot take is kept in the file and named with its line.
    void anAddedEntryIsFoundByTheNextSearch() {
        // Unlike m_source, this source is also given the user data and cache folders, so entries
        // in New.txt become part of what it serves.
        DictionarySource source(termora::DictionaryReader(
            termora::fixture::store().entries(), termora::paths::userDataFolder(), termora::paths::userCacheFolder()));
        DictionaryPage page(source);
        MaintenanceTools tools(page, source);
        // A second page over the same source, created before any entry is added and never shown.
        DictionaryPage otherWindowsPage(source);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const DictionaryControls ui(page);
        termora::testing::typeSearch(ui, "zzq");
        // Before anything is added, "zzq" finds nothing.
        QCOMPARE(termora::testing::listedKeys(ui), QStringList{});

        termora::testing::DialogScript dialogs;
        // Six answers for three entries, two input boxes each. The second entry adds a meaning to
        // a key the fixture already has, and the third has a 26-letter key.
        dialogs.inputAnswers << "ZZQ" << "Zed's Queue" << "ram" << "Rapid Access Mine" << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                             << "Alphabet";
        // Each right-click consumes two answers.
        for (int entry = 0; entry < 3; ++entry) rightClick(*ui.Label3);
        termora::testing::typeSearch(ui, "zzq");
        QCOMPARE(termora::testing::listedKeys(ui), QStringList{"ZZQ"});
        QCOMPARE(ui.Kep->toPlainText(), QString("Zed's Queue"));
        termora::testing::typeSearch(ui, "ram");
        // The added "ram" expansion is shown as the second meaning after the fixture's RAM
        // meaning.
        QCOMPARE(ui.Kep->toPlainText(), QString("<1> Random Access Memory \n<2> Rapid Access Mine"));
        const DictionaryControls other(otherWindowsPage);
        // The other page finds ZZQ with no step of its own, because it reads the same source.
        termora::testing::typeSearch(other, "zzq");
        QCOMPARE(termora::testing::listedKeys(other), QStringList{"ZZQ"});

        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, "The entry was added to New.txt, but it cannot be looked up:\r" + newTxt() +
                                               ", line 3: key \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\": key has more than 19 "
                                               "characters after stripping");
        // The refused entry is still appended to New.txt.
        QVERIFY(termora::testing::readFile(newTxt()).endsWith("(S:'ABCDEFGHIJKLMNOPQRSTUVWXYZ';L:'Alphabet'),\r\n"));
    }

    void entriesLiveInTheUsersDataFolder() {
        // Kept so the variable can be put back after the test.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        QTemporaryDir data;
        // "fresh" does not exist yet. Adding the entry has to create the folders on the way to
        // New.txt.
        qputenv("XDG_DATA_HOME", data.filePath("fresh").toLocal8Bit());
        // The path is read from XDG_DATA_HOME at call time, under a termora folder.
        QCOMPARE(newTxt(), data.filePath("fresh/termora/New.txt"));
        termora::testing::DialogScript dialogs;
        dialogs.inputAnswers << "XER" << "XML Encoding Rules";
        rightClick(*DictionaryControls(*m_page).Label3);
        QCOMPARE(termora::testing::readFile(newTxt()), QByteArray("(S:'XER';L:'XML Encoding Rules'),\r\n"));
        // Nothing is written beside the executable.
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/New.txt"));
        qputenv("XDG_DATA_HOME", dataHome);
    }

    void unreadableEntriesFileStopsBeforeAnyDialog_data() {
        // Same kinds as the export rows, this time at New.txt's path. The message says "open"
        // instead of "create".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << "Is a directory";
        QTest::newRow("fifo") << "fifo" << "Not a regular file";
        QTest::newRow("link to an endless device") << "endless device" << "Not a regular file";
    }
    void unreadableEntriesFileStopsBeforeAnyDialog() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const termora::testing::HangGuard guard;
        QVERIFY(termora::testing::putInPlaceOfFile(newTxt(), kind));
        termora::testing::DialogScript dialogs;
        // Label3ContextPopup is called directly. The error is raised before any input box is
        // shown, which is checked next.
        QCOMPARE(termora::testing::userErrorOf([&] { m_tools->Label3ContextPopup(); }),
                 "Cannot open file \"" + newTxt() + "\". " + reason);
        QVERIFY(dialogs.inputs.isEmpty());
        termora::testing::removeInPlaceOfFile(newTxt());
    }

    void entryOutsideTheCodePageIsRefusedAndTheFileKept() {
        // A file with one valid record, which must survive the refused entry untouched.
        QVERIFY(termora::testing::writeFile(newTxt(), "(S:'XER';L:'XML Encoding Rules'),\r\n"));
        termora::testing::DialogScript dialogs;
        // The key is a character outside the code page the file is written in.
        dialogs.inputAnswers << QString::fromUtf8("\xe6\x97\xa5") << "Japan";
        // The refusal is raised as a UserError from Label3ContextPopup itself.
        QVERIFY_THROWS_EXCEPTION(termora::UserError, m_tools->Label3ContextPopup());
        QCOMPARE(termora::testing::readFile(newTxt()), QByteArray("(S:'XER';L:'XML Encoding Rules'),\r\n"));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in order. The moc include
// is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(MaintenanceToolsTest)
#include "MaintenanceToolsTest.moc"
