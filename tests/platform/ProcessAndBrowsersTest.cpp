// Starting programs and finding the browsers installed on the system.

#include "common/RecordingProcessStarter.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "platform/BrowserCatalog.h"
#include "platform/LinkOpener.h"
#include "platform/ProcessStarter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace termora;
using namespace termora::testing;

namespace {

// A script that writes its arguments, one a line, into the file "args" beside it.
void writeArgumentsScript(const QString& path) {
    // The script writes into "$(dirname "$0")/args", so the file lands beside the script whatever
    // the working directory is. printf '%s\n' puts each argument on its own line, so blanks,
    // quotes and tabs inside one argument come through as they arrived.
    QVERIFY(writeFile(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args\"\n"));
    // The owner's execute bit lets the system run the script as a program. Without it, starting it
    // fails with code 13, as the "not executable" row of failuresCarryTheSystemError expects.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Starts the command line without waiting and with no appended argument, and returns what
// userErrorOf caught. The failure tests compare that text with the expected system-error message.
QString startFailure(const QString& commandLine) {
    return userErrorOf([&] { StartProcess(commandLine, {}, false); });
}

}  // namespace

// A Qt Test case object: each private slot runs as one test, and a slot ending in _data adds the
// rows that QFETCH reads back in the slot of the same name, which then runs once for each row.
class ProcessAndBrowsersTest : public QObject {
    Q_OBJECT

private slots:
    // The same check runs twice: once with StartProcess waiting and once without.
    void startsAProgramWithQuotedPathAndArguments_data() {
        QTest::addColumn<bool>("wait");
        QTest::newRow("waiting") << true;
        QTest::newRow("not waiting") << false;
    }
    void startsAProgramWithQuotedPathAndArguments() {
        QFETCH(bool, wait);
        QTemporaryDir dir;
        // The script's name holds a blank, so the command line below has to quote its path to
        // reach it as one word.
        const QString script = dir.filePath("write args");
        writeArgumentsScript(script);
        const QString args = dir.filePath("args");
        // The appended argument is one argument, whatever it holds.
        StartProcess("\"" + script + "\" one \"two words\"", {"http://x.example/?a=1&b=\"2 3\"\t--x"}, wait);
        const QByteArray expected = "one\ntwo words\nhttp://x.example/?a=1&b=\"2 3\"\t--x\n";
        // With waiting, the file must already be complete when StartProcess returns, so it is
        // compared at once. QTRY_COMPARE polls for the not-waiting row and passes at once for the
        // waiting row.
        if (wait) QCOMPARE(readFile(args), expected);
        QTRY_COMPARE(readFile(args), expected);
    }

    void startsAProgramFromThePath() {
        QTemporaryDir dir;
        writeArgumentsScript(dir.filePath("termora-write-args"));
        const QByteArray path = qgetenv("PATH");
        // The guard puts PATH back even when a failed QCOMPARE returns early from the test.
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
        // The temporary folder is put in front of PATH so the bare name finds the script. The rest
        // of PATH is kept, which the script's own dirname call needs.
        qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
        // Waiting ensures the args file is written before it is read on the next line.
        StartProcess("termora-write-args found", {}, true);
        QCOMPARE(readFile(dir.filePath("args")), QByteArray("found\n"));
    }

    // Each row gives a command line, one address to append, and the exact words that must be
    // started. Tabs, line breaks, quotes and option-like text inside the address never split it.
    void onlyTheCommandLineIsSplit_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("tab and option in the address")
            << "firefox" << "http://a.example/ram\t--renderer-cmd-prefix=touch /tmp/x"
            << QStringList{"firefox", "http://a.example/ram\t--renderer-cmd-prefix=touch /tmp/x"};
        QTest::newRow("line break in the address") << "firefox" << "http://a.example/a\nb"
                                                   << QStringList{"firefox", "http://a.example/a\nb"};
        QTest::newRow("quote in the address") << "firefox" << "http://a.example/ab%20c+d\"e"
                                              << QStringList{"firefox", "http://a.example/ab%20c+d\"e"};
        QTest::newRow("quoted program with its own argument")
            << "\"/opt/My Browser/run\" --private" << "http://a.example/x"
            << QStringList{"/opt/My Browser/run", "--private", "http://a.example/x"};
        // Inside a quoted word, three quotes in a row read as one literal quote. The empty address
        // still arrives as its own empty word; it is not dropped.
        QTest::newRow("three quotes stand for one") << "\"/opt/a\"\"\"b/run\"" << ""
                                                    << QStringList{"/opt/a\"b/run", ""};
    }
    void onlyTheCommandLineIsSplit() {
        QFETCH(QString, commandLine);
        QFETCH(QString, address);
        QFETCH(QStringList, words);
        // The comparison expects exactly one start, recorded as the program followed by each of
        // its arguments.
        ProcessRecorder processes;
        StartProcess(commandLine, {address}, false);
        QCOMPARE(processes.started, QList<QStringList>{words});
    }

    // A word with no blank, tab or quote stays bare. Any other word is wrapped in quotes, and each
    // quote inside it becomes three. For example, two quotes become the outer pair plus 3 + 3,
    // which is eight in all.
    void quotedWordsReadBackUnchanged_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain path stays as it is") << "/usr/bin/firefox" << "/usr/bin/firefox";
        QTest::newRow("blank") << "/opt/My Browser/run" << "\"/opt/My Browser/run\"";
        QTest::newRow("tab") << "/opt/a\tb" << "\"/opt/a\tb\"";
        QTest::newRow("quote inside") << "/opt/a\"b" << "\"/opt/a\"\"\"b\"";
        QTest::newRow("quote at the start") << "\"a b" << "\"\"\"\"a b\"";
        QTest::newRow("quote at the end") << "a b\"" << "\"a b\"\"\"\"";
        QTest::newRow("quotes only") << "\"\"" << "\"\"\"\"\"\"\"\"";
        QTest::newRow("blank and quotes") << "/My \"Best\" Browser/run" << "\"/My \"\"\"Best\"\"\" Browser/run\"";
    }
    void quotedWordsReadBackUnchanged() {
        QFETCH(QString, word);
        QFETCH(QString, quoted);
        QCOMPARE(quoteCommandWord(word), quoted);
        // Reading the quoted form back through QProcess::splitCommand must give the word
        // unchanged. That holds also with a following argument, which shows the closing quote ends
        // the word exactly there.
        QCOMPARE(QProcess::splitCommand(quoted), QStringList{word});
        QCOMPARE(QProcess::splitCommand(quoted + " --new-window"), (QStringList{word, "--new-window"}));
    }

    // The expected message is "System Error.  Code: " plus the errno value and then the system's
    // text for it. Here that is 2 for a missing file and 13 for permission denied.
    void failuresCarryTheSystemError_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing program") << "/nonexistent/termora-browser http://x"
                                         << "System Error.  Code: 2.\r\nNo such file or directory";
        QTest::newRow("not on the path") << "termora-no-such-browser http://x"
                                         << "System Error.  Code: 2.\r\nNo such file or directory";
        // An empty or blank command line has no program word, and it fails the same way a missing
        // program does.
        QTest::newRow("empty command line") << "" << "System Error.  Code: 2.\r\nNo such file or directory";
        QTest::newRow("blank command line") << "   " << "System Error.  Code: 2.\r\nNo such file or directory";
        QTest::newRow("not executable") << "{dir}/plain.txt" << "System Error.  Code: 13.\r\nPermission denied";
    }
    void failuresCarryTheSystemError() {
        QFETCH(QString, commandLine);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("plain.txt"), "text\n"));
        // replace changes commandLine in place. It swaps {dir} for the temporary folder, where
        // plain.txt was written without an execute bit.
        QCOMPARE(startFailure(commandLine.replace("{dir}", dir.path())), message);
    }

    // The desktop's opener (a stand-in on PATH here) gets every address as
    // one argument, byte for byte.
    void linksReachTheOpenerExactlyAsBuilt_data() {
        // The addresses carry percent signs, encoded and raw blanks, a quote, odd hosts and a
        // local folder. Each must arrive unaltered and unsplit.
        QTest::addColumn<QString>("target");
        QTest::newRow("percent sign") << "http://www.abbreviations.com/5%%202B";
        QTest::newRow("plus and encoded blank") << "http://www.acronymfinder.com/~/search/af.aspx?string=exact&Acronym=R%2BD%20lab";
        QTest::newRow("raw blank and quote") << "http://www.abbreviations.com/a b\"c";
        QTest::newRow("empty host") << "http://.extensionfile.net/";
        QTest::newRow("plus signs in a host") << "http://c++.extensionfile.net/";
        QTest::newRow("local folder") << "/opt/termora/";
    }
    void linksReachTheOpenerExactlyAsBuilt() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("xdg-open"), "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"${0%/*}/opened\"\n"));
        QFile::setPermissions(dir.filePath("xdg-open"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // PATH holds only the temporary folder, so no other opener can be found. That works here
        // because the script runs no outside command.
        qputenv("PATH", QFile::encodeName(dir.path()));
        DesktopLinkOpener().open(target);
        // PATH is restored as soon as open returns. The compare that follows polls, because the
        // opener may write its file later.
        qputenv("PATH", path);
        QTRY_COMPARE(readFile(dir.filePath("opened")), "1|" + target.toUtf8());
    }

    // Without an opener to start, opening fails, and the failure stays
    // unreported: no error reaches the caller and no message is shown.
    void anOpenerThatCannotStartReportsNothing() {
        // Any message shown while this object lives lands in dialogs.messages, which is checked to
        // be empty at the end.
        DialogScript dialogs;
        const QByteArray path = qgetenv("PATH");
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
        // With PATH pointing at a folder that is not there, no opener can be found.
        qputenv("PATH", "/nonexistent");
        // This first shows that the opener really cannot start here. The quiet result on the next
        // line therefore cannot come from a start that succeeded.
        QVERIFY(startFailure("xdg-open http://x.example/").startsWith("System Error.  Code: "));
        QCOMPARE(userErrorOf([] { DesktopLinkOpener().open("http://x.example/"); }), QString());
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Code 0 gets its own fixed text rather than the system's text for that number.
    void codeZeroHasItsOwnText() { QCOMPARE(systemErrorMessage(0), QString("A call to an OS function failed")); }

    // A field code standing as a whole word is removed along with its blank, and one inside a word
    // leaves the rest of that word. "%%" becomes a single "%", and an unknown code stays. For
    // example, "app 100%% %f" becomes "app 100%".
    void stripFieldCodes_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("command");
        QTest::newRow("url code") << "firefox %u" << "firefox";
        QTest::newRow("list code after an option") << "chromium --new-window %U" << "chromium --new-window";
        QTest::newRow("quoted path and argument kept")
            << "\"/opt/My Browser/run\" --private %U" << "\"/opt/My Browser/run\" --private";
        QTest::newRow("code inside an argument") << "app --url=%u --x" << "app --url= --x";
        QTest::newRow("several codes") << "app %i %c --x %k" << "app --x";
        QTest::newRow("code first") << "%k app" << "app";
        QTest::newRow("percent sign") << "app 100%% %f" << "app 100%";
        QTest::newRow("unknown code kept") << "app %z" << "app %z";
        QTest::newRow("nothing to strip") << "app -a" << "app -a";
    }
    void stripFieldCodes() {
        QFETCH(QString, exec);
        QFETCH(QString, command);
        QCOMPARE(termora::stripFieldCodes(exec), command);
    }

    // Only the [Desktop Entry] group counts, so the Exec of the later action group does not
    // replace it. The comment line is skipped and blanks around '=' are trimmed. "\s" becomes a
    // blank, and Categories is split at ';' with the empty piece after the last ';' dropped.
    void parseDesktopEntry() {
        const DesktopEntry entry = termora::parseDesktopEntry(
            "# comment\n[Desktop Entry]\nType=Application\nName=B\nCategories=Network;WebBrowser;\n"
            "Exec = /opt/a\\sb/run --x %u\nHidden=false\n[Desktop Action new]\nExec=/opt/other --new\n");
        QCOMPARE(entry.type, QString("Application"));
        QCOMPARE(entry.categories, (QStringList{"Network", "WebBrowser"}));
        QCOMPARE(entry.exec, QString("/opt/a b/run --x %u"));
        QVERIFY(!entry.hidden);
        QVERIFY(termora::parseDesktopEntry("[Desktop Entry]\nHidden=true\n").hidden);
    }

    // The directories are searched in the order given, walking each applications folder and its
    // subfolders. A subfolder joins its id with '-', as kde/konq.desktop becomes kde-konq.desktop.
    // An id found earlier wins, so home's firefox.desktop hides the system one, and home's hidden
    // gone.desktop hides the system one too. Files that are not .desktop files, entries without
    // the browser category, Link entries and the missing third folder add nothing. The command is
    // Exec with its field codes removed, and the list is compared in order.
    void catalogWalksEveryEntryOfEveryDirectory() {
        QTemporaryDir home;
        QTemporaryDir system;
        const QByteArray browser = "[Desktop Entry]\nType=Application\nCategories=Network;WebBrowser;\nExec=";
        const QList<std::pair<QString, QByteArray>> files{
            {home.filePath("applications/firefox.desktop"), browser + "firefox %u\n"},
            {home.filePath("applications/kde/konq.desktop"), browser + "konqueror %U\n"},
            {home.filePath("applications/gone.desktop"), browser + "gone\nHidden=true\n"},
            {home.filePath("applications/viewer.desktop"),
             "[Desktop Entry]\nType=Application\nCategories=Graphics;\nExec=viewer %f\n"},
            {home.filePath("applications/notes.txt"), browser + "notes\n"},
            {system.filePath("applications/firefox.desktop"), browser + "/usr/lib/firefox/firefox %u\n"},
            {system.filePath("applications/gone.desktop"), browser + "gone\n"},
            {system.filePath("applications/a-quoted.desktop"), browser + "\"/opt/My Browser/run\" --private-window %U\n"},
            {system.filePath("applications/link.desktop"), "[Desktop Entry]\nType=Link\nCategories=WebBrowser;\nURL=http://x\n"},
        };
        for (const auto& [path, bytes] : files) QVERIFY(writeFile(path, bytes));

        const QList<RegisteredBrowser> expected{
            {"firefox.desktop", "firefox"},
            {"kde-konq.desktop", "konqueror"},
            {"a-quoted.desktop", "\"/opt/My Browser/run\" --private-window"},
        };
        QCOMPARE(BrowserCatalog({home.path(), system.path(), home.filePath("missing")}).browsers(), expected);
    }
};

// QTEST_GUILESS_MAIN runs with a QCoreApplication, since nothing here shows a window. The moc
// include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(ProcessAndBrowsersTest)
#include "ProcessAndBrowsersTest.moc"
