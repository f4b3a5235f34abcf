// The main window with the user's own files: read at start, the lines that
// cannot be loaded named in one message, the caption's figures counting the
// user's entries, an entry added in one window found in every one, and the
// files read again when they change while the window is open, a dialog
// over it or not.

#include "app/ProgramDictionary.h"
#include "app/TSAFrm.h"
#include "common/Controls.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "store/DictionarySource.h"
#include "store/generated/AcronymCounts.h"
#include "views/DictionaryPage.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <functional>

using termora::TSAFrm;
using termora::testing::DictionaryControls;

namespace {

QString caption(int addedMeanings, int addedKeys) {
    return QString("Termora [%1/%2 Abbreviations]")
        .arg(termora::data::kAcronymMeaningCount + addedMeanings)
        .arg(termora::data::kAcronymKeyCount + addedKeys);
}

}  // namespace

class OwnEntriesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        termora::registry::WriteUserRegString("Software\\Velmont\\Support", "16", "0");
        const QString folder = termora::paths::userDataDir();
        QVERIFY(termora::testing::writeFile(folder + "New.txt", "(S:'ram';L:'Rapid Access Mine'),\r\nno tab\r\n"));
        QByteArray bad;
        for (int line = 0; line < 30; ++line) bad += "ZZQX\t\n";
        QVERIFY(termora::testing::writeFile(folder + "dictionaries/mine.tsv", "ZZQX\tZed's Queue\n" + bad));
    }

    void startTellsTheUnloadedLinesOnceAndCountsTheUsersEntries() {
        const QString folder = termora::paths::userDataDir();
        const QByteArray before = termora::testing::readFile(folder + "New.txt");
        termora::testing::DialogScript dialogs;
        TSAFrm first;
        first.show();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].kind, termora::Dialogs::Kind::Warning);
        const QStringList lines = dialogs.messages[0].text.split('\r');
        QCOMPARE(lines.size(), 2 + 20 + 1);  // the heading, a blank line, twenty lines and the count of the others
        QCOMPARE(lines[2], folder + "New.txt, line 2: neither a record line (S:'KEY';L:'EXPANSION'), nor KEY<TAB>MEANING");
        QCOMPARE(lines[3], folder + "dictionaries/mine.tsv, line 2: key \"ZZQX\" has no meaning");
        QCOMPARE(lines.last(), QString("and 11 more lines that could not be loaded"));
        QCOMPARE(first.windowTitle(), caption(2, 1));  // Rapid Access Mine, Zed's Queue; the key ZZQX
        QCOMPARE(termora::testing::readFile(folder + "New.txt"), before);  // loading writes nothing

        // A further window: no second message.
        QTest::mouseDClick(first.findChild<QLabel*>("Icon"), Qt::LeftButton);
        const auto further = first.findChildren<TSAFrm*>();
        QCOMPARE(further.size(), 1);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(further.front()->windowTitle(), caption(2, 1));

        const DictionaryControls ui(further.front()->dictionaryPage());
        termora::testing::typeSearch(ui, "zzqx");
        QCOMPARE(ui.Kep->toPlainText(), QString("Zed's Queue"));
        termora::testing::typeSearch(ui, "ram");
        QCOMPARE(ui.Kep->toPlainText().section('\n', -1), QString("<7> Rapid Access Mine"));
    }

    // Tambah Data in one window: every window counts and finds the entry.
    void anEntryAddedInOneWindowIsFoundInEvery() {
        termora::testing::DialogScript dialogs;
        TSAFrm first;
        TSAFrm second;
        dialogs.inputAnswers << "QQZZ" << "Quiz";
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        termora::testing::rightClick(*first.dictionaryPage().findChild<QLabel*>("Label3"));
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(first.windowTitle(), caption(3, 2));
        QCOMPARE(second.windowTitle(), caption(3, 2));
        const DictionaryControls ui(second.dictionaryPage());
        termora::testing::typeSearch(ui, "qqzz");
        QCOMPARE(termora::testing::listedKeys(ui), QStringList{"QQZZ"});
        QCOMPARE(ui.Kep->toPlainText(), QString("Quiz"));
    }

    // The files change while the window is open, as an editor, a sync tool
    // or a checkout changes them, and the file system tells of it: what a
    // search finds after each change is what the files hold then. A change
    // that brings lines that cannot be loaded is told once, however many
    // events it makes; one that only mends lines, or brings the same ones
    // again, is not.
    void changedFilesAreSearchedAsTheyAreNow() {
        termora::testing::DialogScript dialogs;
        TSAFrm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const DictionaryControls ui(window.dictionaryPage());
        const QString folder = termora::paths::userDataDir();
        const QString team = folder + "dictionaries/team.tsv";
        const auto write = [](const QString& path, const QByteArray& bytes) {
            return [=] { QVERIFY(termora::testing::writeFile(path, bytes)); };
        };
        // What a person sees after typing the term: the meanings of the key
        // listed first, or "(none)".
        const auto found = [&](const QString& term) {
            termora::testing::typeSearch(ui, term);
            return termora::testing::listedKeys(ui).isEmpty() ? QString("(none)") : ui.Kep->toPlainText();
        };
        const struct {
            const char* what;
            std::function<void()> change;
            QString term;
            QString shown;
            int messages;  // told so far
        } steps[] = {
            {"a file added", write(team, "QZQX\tQuiz Extra\n"), "qzqx", "Quiz Extra", 0},
            {"written over in place", write(team, "QZQX\tQuiz Edited\n"), "qzqx", "Quiz Edited", 0},
            {"replaced by a rename, as editors and sync tools save",
             [&] {
                 QVERIFY(termora::testing::writeFile(folder + "dictionaries/.team.tsv.tmp", "QZQX\tQuiz Renamed\n"));
                 QVERIFY(std::rename(QFile::encodeName(folder + "dictionaries/.team.tsv.tmp").constData(),
                                     QFile::encodeName(team).constData()) == 0);
             },
             "qzqx", "Quiz Renamed", 0},
            {"a CSV file added", write(folder + "dictionaries/sheet.csv", "key,meaning\r\nQZQY,\"Quiz, Why\"\r\n"),
             "qzqy", "Quiz, Why", 0},
            {"a file removed", [&] { QVERIFY(QFile::remove(team)); }, "qzqx", "(none)", 0},
            {"dictionaries/ removed", [&] { QVERIFY(QDir(folder + "dictionaries").removeRecursively()); }, "qzqy",
             "(none)", 0},
            {"dictionaries/ made again", write(folder + "dictionaries/later.tsv", "QZQZ\tQuiz Later\n"), "qzqz",
             "Quiz Later", 0},
            {"a line that cannot be loaded, written ten times",
             [&] {
                 for (int time = 0; time < 10; ++time) {
                     QVERIFY(termora::testing::writeFile(folder + "dictionaries/later.tsv",
                                                         "QZQZ\tQuiz Later\nno tab\nQZQW\tQuiz W\n"));
                 }
             },
             "qzqw", "Quiz W", 1},
            {"another good line, the bad one as it was",
             write(folder + "dictionaries/later.tsv", "QZQZ\tQuiz Later\nno tab\nQZQW\tQuiz Who\n"), "qzqw",
             "Quiz Who", 1},
            {"the bad line mended", write(folder + "dictionaries/later.tsv", "QZQZ\tQuiz Later\nQZQW\tQuiz W\n"),
             "qzqw", "Quiz W", 1},
            {"a bad line again", write(folder + "dictionaries/later.tsv", "QZQZ\tQuiz Later\nQZQW\tx <3> y\n"),
             "qzqw", "(none)", 2},
        };
        for (const auto& step : steps) {
            step.change();
            QTRY_COMPARE_WITH_TIMEOUT(found(step.term), step.shown, 10000);
            QTRY_COMPARE(dialogs.messages.size(), step.messages);
        }
        QCOMPARE(dialogs.messages[0].kind, termora::Dialogs::Kind::Warning);
        QVERIFY(dialogs.messages[0].text.endsWith(folder + "dictionaries/later.tsv, line 2: neither a record line "
                                                           "(S:'KEY';L:'EXPANSION'), nor KEY<TAB>MEANING"));
        QVERIFY(dialogs.messages[1].text.endsWith(folder + "dictionaries/later.tsv, line 2: a meaning holds a marker "
                                                           "\"<n>\" that does not open it"));
        // No reading left to come that would tell more.
        QTest::qWait(500);
        QCOMPARE(dialogs.messages.size(), 2);
    }

    // A dialog or message open over the window, with its own event loop,
    // does not hold back reading the files again: the caption counts what
    // they hold while it is open, and the next search finds it.
    void changedFilesAreReadWhileADialogIsOpen() {
        termora::testing::DialogScript dialogs;
        TSAFrm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString before = window.windowTitle();
        QDialog dialog(&window);
        dialog.setModal(true);
        bool written = false;
        bool counted = false;
        QTimer::singleShot(0, &dialog, [&] {
            written = termora::testing::writeFile(termora::paths::userDataDir() + "dictionaries/open.tsv",
                                                  "QZOP\tQuiz Open\n");
            counted = QTest::qWaitFor([&] { return window.windowTitle() != before; }, 10000);
            dialog.accept();
        });
        dialog.exec();
        QVERIFY(written);
        QVERIFY(counted);
        const DictionaryControls ui(window.dictionaryPage());
        termora::testing::typeSearch(ui, "qzop");
        QCOMPARE(ui.Kep->toPlainText(), QString("Quiz Open"));
    }
};

QTEST_MAIN(OwnEntriesWindowTest)
#include "OwnEntriesWindowTest.moc"
