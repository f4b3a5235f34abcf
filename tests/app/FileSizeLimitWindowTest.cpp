// The window under a file size limit (ulimit -f), as a desktop session or a
// shell may set one: adding a browser or an entry whose file would grow past
// it is reported in the error box, the file keeps what it held, no new file
// is left beside it, and the window goes on. The test runs in Termora's own
// application object, as the program does.

#include "app/TSAFrm.h"
#include "app/TermoraApplication.h"
#include "common/Controls.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "views/DictionaryPage.h"
#include "web/OnlineSearchPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <sys/resource.h>

using namespace termora;
using namespace termora::testing;

namespace {

constexpr rlim_t kLimit = 1024;

// More than the limit allows: a file that grows by a line cannot be written.
QByteArray linesOver(const QByteArray& line) { return line.repeated(int(kLimit / line.size()) + 1); }

// Runs the action with files limited to kLimit bytes.
void withFileSizeLimit(const std::function<void()>& action) {
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limited{kLimit, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limited);
    action();
    ::setrlimit(RLIMIT_FSIZE, &before);
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class FileSizeLimitWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registry::WriteUserRegString("Software\\Velmont\\Support", "16", "0"); }

    void anEntryThatCannotBeWrittenIsReported() {
        const QString file = paths::userDataDir() + "New.txt";
        const QByteArray before = linesOver("(S:'XER';L:'XML Encoding Rules'),\r\n");
        QVERIFY(writeFile(file, before));
        DialogScript dialogs;
        TSAFrm window;
        window.show();
        dialogs.inputAnswers << "QQZZ" << "Quiz";
        withFileSizeLimit([&] { rightClick(*window.dictionaryPage().findChild<QLabel*>("Label3")); });
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, "Cannot create file \"" + file + "\". File too large");
        QCOMPARE(readFile(file), before);
        QCOMPARE(entriesOf(paths::userDataDir()), QStringList{"New.txt"});
    }

    void aBrowserThatCannotBeWrittenIsReported() {
        const QString file = OnlineSearchPage::defaultBrowserFile();
        const QByteArray before = linesOver("/usr/bin/browser --new-window\r\n");
        QVERIFY(writeFile(file, before));
        DialogScript dialogs;
        TSAFrm window;
        window.show();
        auto* page = window.findChild<OnlineSearchPage*>();
        page->findChild<QCheckBox*>("DefBrowse")->setChecked(false);
        page->findChild<QComboBox*>("cmbBList")->setEditText("/usr/bin/firefox");
        withFileSizeLimit([&] { QTest::mouseClick(page->findChild<QPushButton*>("btnAdd3"), Qt::LeftButton); });
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, "Cannot create file \"" + file + "\". File too large");
        QCOMPARE(readFile(file), before);
        QCOMPARE(entriesOf(paths::userConfigDir()).filter("Browser"), QStringList{"Browser.dat"});
    }
};

int main(int argc, char** argv) {
    TermoraApplication app(argc, argv);
    FileSizeLimitWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileSizeLimitWindowTest.moc"
