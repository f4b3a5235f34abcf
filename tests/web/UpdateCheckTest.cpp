// The update window against an update server on 127.0.0.1.

#include "base/TermoraConstants.h"
#include "common/Controls.h"
#include "common/LocalHttpServer.h"
#include "common/ReadableColour.h"
#include "common/RecordingLinkOpener.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "platform/AppPaths.h"
#include "platform/ConnectionState.h"
#include "platform/Downloader.h"
#include "web/TfrmUCheck.h"

#include <QNetworkProxy>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace termora;
using namespace termora::testing;

namespace {

// Drives the update window against a local HTTP server and checks the labels, dialogs, opened
// links and files each check leaves behind. Downloads and the connected-state query go through
// replacements installed as services: LocalDownloads records each requested address and fetches
// its path from the local server, and ConnectionScript answers whether a connection exists. For
// the whole run the temporary folder is a world-writable shared folder, so tests can put files,
// fifos and links where the window keeps its downloaded copy and check what becomes of them.
// kFailedMessage is the text of the failure dialogs.
const QString kFailedMessage = "Update Check failed!\r\rPlease check your Internet Connection or Choose another Server!";
// Designed colours of the result line: green for a newer version, blue for none, red for a
// failure.
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

// The result line in its colour, made readable on the window where it is not.
bool showsReadable(const QLabel* label, const QColor& designed) {
    // The label's text colour must be the designed one, or a readable form of it against the
    // label's own background, as isReadableFormOf decides.
    const QPalette& palette = label->palette();
    return termora::testing::isReadableFormOf(palette.color(QPalette::WindowText), designed,
                                             palette.color(QPalette::Window));
}

// The window's controls the tests use, found by their object names.
struct UpdateCheckControls {
    explicit UpdateCheckControls(const QObject& window) : dialog(window) {}

    // Must stay the first member, so it is bound before the child lookups below run.
    const QObject& dialog;
    QLabel* lblCurrent = child<QLabel>(dialog, "lblCurrent");
    QLabel* lblLatest = child<QLabel>(dialog, "lblLatest");
    QPushButton* srv1 = child<QPushButton>(dialog, "srv1");
    QPushButton* srv2 = child<QPushButton>(dialog, "srv2");
    QPushButton* srv4 = child<QPushButton>(dialog, "srv4");
    QPushButton* BitBtn1 = child<QPushButton>(dialog, "BitBtn1");
    QLabel* lblRes = child<QLabel>(dialog, "lblRes");
};

struct stat statOf(const QString& path) {
    // Zero-filled first because the lstat result is ignored, so a missing path gives a mode of 0;
    // lstat describes a link itself, not its target.
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Answers the connected-state query as told and counts the questions.
class ConnectionScript : public ConnectionState {
public:
    // Installed on construction and removed on destruction, so each test's answer lasts only for
    // the scope that holds it.
    ConnectionScript() { ConnectionService::install(this); }
    ~ConnectionScript() override { ConnectionService::install(nullptr); }
    bool isConnected() override {
        // Counted so a test can check the window asked exactly once.
        ++queries;
        return connected;
    }
    bool connected = true;
    int queries = 0;
};

// The real download, sent to the local server in place of the update
// server's host; records the addresses the window asked for.
class LocalDownloads : public Downloader {
public:
    // A member of the test object, so it stays installed for every test.
    LocalDownloads() { DownloadService::install(this); }
    ~LocalDownloads() override { DownloadService::install(nullptr); }
    std::optional<QByteArray> download(const QString& address) override {
        requested.append(address);
        // The scheme and host are replaced by serverBase and the path kept, so kUpdateServer2 +
        // "/update.php" is fetched as serverBase + "/update.php"; the full address is recorded
        // first so tests see which server was chosen.
        return NetworkDownloader(5000).download(serverBase + QUrl(address).path());
    }
    QString serverBase;
    QStringList requested;
};

}  // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // A shared temporary folder like /tmp, and no runtime folder: the
        // private folder is made in the shared one.
        QVERIFY(m_shared.isValid());
        // Mode 01777 makes the folder writable by all with the sticky bit, like /tmp.
        QCOMPARE(::chmod(QFile::encodeName(m_shared.path()).constData(), 01777), 0);
        qputenv("TMPDIR", m_shared.path().toLocal8Bit());
        qunsetenv("XDG_RUNTIME_DIR");
    }

    void init() {
        m_server = std::make_unique<LocalHttpServer>();
        // Reset each time, since the refused-connection row points it elsewhere.
        m_downloads.serverBase = m_server->base();
        m_downloads.requested.clear();
        m_window = std::make_unique<TfrmUCheck>();
    }
    void cleanup() {
        m_window.reset();
        // Removes the downloaded copy so a file left by one check is not seen by the next.
        QFile::remove(updateFile());
    }

    void startsEmptyWithServerTwo() {
        QCOMPARE(m_window->windowTitle(), QString("Update Checker"));
        QCOMPARE(controls().lblCurrent->text(), QString(constants::kVersion));
        QCOMPARE(controls().lblLatest->text(), QString("-"));
        QVERIFY(controls().lblRes->isHidden());
        QVERIFY(controls().srv2->isChecked());
        // Servers 1 and 3 start disabled and are marked DEAD in their tooltips; the third server's
        // button is named srv4.
        QVERIFY(!controls().srv1->isEnabled());
        QVERIFY(!controls().srv4->isEnabled());
        QCOMPARE(controls().srv1->toolTip(), "Server 1 : " + QString(constants::kUpdateServer1) + " (DEAD)");
        QCOMPARE(controls().srv2->toolTip(), "Server 2 : " + QString(constants::kUpdateServer2));
        QCOMPARE(controls().srv4->toolTip(), "Server 3 : " + QString(constants::kUpdateServer3) + " (DEAD)");
    }

    void check_data() {
        QTest::addColumn<int>("status");   // 0: connection refused
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("failureMessage");
        QTest::addColumn<QStringList>("opened");   // by a click on the result line
        const QString newer = "NEW Updates Available, Click here to Download!";
        const QString none = "NO Updates Available";
        const QString failed = "Update Check failed!";
        QTest::newRow("newer") << 200 << QByteArray("[15]\r\nVersion=9999\r\n[16]\r\nVersion=2027.1\r\nDLink=https://termora.example/get\r\n")
                               << "2027.1" << newer << kGreen << false << QStringList{"https://termora.example/get"};
        const QByteArray running(constants::kVersion);
        QTest::newRow("equal") << 200 << "[16]\r\nVersion=" + running + "\r\nDLink=https://termora.example/get\r\n"
                               << QString(running) << none << kBlue << false << QStringList{};
        // A version below the running one is reported like an equal one: no update, in blue.
        QTest::newRow("older 2016.08") << 200 << QByteArray("[16]\r\nVersion=2016.08\r\n") << "2016.08" << none << kBlue
                                       << false << QStringList{};
        QTest::newRow("newer without a link") << 200 << QByteArray("[16]\r\nVersion=2027\r\n") << "2027" << newer << kGreen
                                              << false << QStringList{};
        // A DLink that is not a web address is not offered: the result still says newer, but the
        // cursor stays an arrow and a click opens nothing.
        QTest::newRow("link that is no web address")
            << 200 << QByteArray("[16]\r\nVersion=2027\r\nDLink=file:///usr/bin/xterm\r\n") << "2027" << newer << kGreen
            << false << QStringList{};
        // A body without section [16], a body that is not ini text, a 404 and a refused connection
        // all fail alike: "-", red, one error dialog.
        QTest::newRow("missing section") << 200 << QByteArray("[15]\r\nVersion=2027\r\n") << "-" << failed << kRed << true
                                         << QStringList{};
        QTest::newRow("garbage") << 200 << QByteArray("<html>\x01\x02 no ini here") << "-" << failed << kRed << true
                                 << QStringList{};
        QTest::newRow("not found") << 404 << QByteArray("[16]\r\nVersion=2027\r\n") << "-" << failed << kRed << true
                                   << QStringList{};
        QTest::newRow("connection refused") << 0 << QByteArray() << "-" << failed << kRed << true << QStringList{};
    }
    void check() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, latest);
        QFETCH(QString, result);
        QFETCH(QColor, colour);
        QFETCH(bool, failureMessage);
        QFETCH(QStringList, opened);
        // The refused row sends downloads to a port the local server reports as refusing
        // connections.
        if (status == 0) m_downloads.serverBase = QString("http://127.0.0.1:%1").arg(LocalHttpServer::refusedPort());
        m_server->respond("/update.php", {status, body, {}, false});
        ConnectionScript connection;
        DialogScript dialogs;
        LinkRecorder links;

        controls().BitBtn1->click();

        // Server 2 is the default, so its address is the only one asked for.
        QCOMPARE(m_downloads.requested, QStringList{QString(constants::kUpdateServer2) + "/update.php"});
        QCOMPARE(controls().lblLatest->text(), latest);
        QVERIFY(controls().lblRes->isVisibleTo(m_window.get()));
        QCOMPARE(controls().lblRes->text(), result);
        QVERIFY(showsReadable(controls().lblRes, colour));
        // A pointing hand only when a click will open a link.
        QCOMPARE(controls().lblRes->cursor().shape(), opened.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        QCOMPARE(dialogs.messages.size(), failureMessage ? 1 : 0);
        if (failureMessage) {
            QCOMPARE(dialogs.messages[0].text, kFailedMessage);
            QCOMPARE(dialogs.messages[0].kind, Dialogs::Kind::Error);
        }
        // Clicking opens the link only in the rows that expect one.
        QTest::mouseClick(controls().lblRes, Qt::LeftButton);
        QCOMPARE(links.opened, opened);
    }

    void withoutAConnectionNothingIsDownloaded() {
        ConnectionScript connection;
        connection.connected = false;
        DialogScript dialogs;
        controls().BitBtn1->click();
        // The connection is asked about once and, when it is down, nothing is fetched, not even
        // from the local server.
        QCOMPARE(connection.queries, 1);
        QVERIFY(m_downloads.requested.isEmpty());
        QVERIFY(m_server->requests.isEmpty());
        QCOMPARE(controls().lblRes->text(), QString("Update Check failed!"));
        QVERIFY(showsReadable(controls().lblRes, kRed));
        QCOMPARE(controls().lblLatest->text(), QString("-"));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QString("You're not Connected to Internet!"));
        QCOMPARE(dialogs.messages[0].kind, Dialogs::Kind::Error);
    }

    void anotherUsersFileInTheSharedFolderIsLeftAlone_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("file") << "file";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link") << "link";
    }
    void anotherUsersFileInTheSharedFolderIsLeftAlone() {
        QFETCH(QString, planted);
        // update.ini placed directly in the shared folder, where another user could make it,
        // rather than in the window's private folder.
        const QString shared = m_shared.filePath("update.ini");
        const QByteArray plantedText = "[16]\r\nVersion=2099.1\r\nDLink=https://planted.example/get\r\n";
        const QString victim = m_shared.filePath("victim.txt");
        if (planted == "file") QVERIFY(writeFile(shared, plantedText));
        if (planted == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(shared).constData(), 0666), 0);
        // The link row points the shared name at a victim file holding the same planted text.
        if (planted == "link") QVERIFY(writeFile(victim, plantedText) && QFile::link(victim, shared));
        m_server->respond("/update.php", {200, "[16]\r\nVersion=2016.8\r\n", {}, false});
        ConnectionScript connection;
        DialogScript dialogs;
        LinkRecorder links;

        controls().BitBtn1->click();

        // The shown version is the server's 2016.8, not the planted 2099.1, and no link is
        // offered.
        QCOMPARE(controls().lblLatest->text(), QString("2016.8"));
        QCOMPARE(controls().lblRes->text(), QString("NO Updates Available"));
        QTest::mouseClick(controls().lblRes, Qt::LeftButton);
        QVERIFY(links.opened.isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
        // The planted item must still stand; exists() follows links, so isSymLink is checked too.
        const QFileInfo left(shared);
        QVERIFY(left.exists() || left.isSymLink());
        if (planted == "file") QCOMPARE(readFile(shared), plantedText);
        if (planted == "fifo") QCOMPARE(statOf(shared).st_mode & S_IFMT, mode_t(S_IFIFO));
        if (planted == "link") QCOMPARE(left.symLinkTarget(), victim);
        // readFile is expected to give "<missing>" where no victim was written.
        QCOMPARE(readFile(victim), planted == "link" ? plantedText : QByteArray("<missing>"));
        // The shared folder lasts the whole run, so the planted items are removed here.
        QVERIFY(QFile::remove(shared));
        QFile::remove(victim);
    }

    void anOldCopyThatCannotBeReplacedFailsTheCheck_data() {
        QTest::addColumn<QString>("standing");
        QTest::newRow("a folder under the file's name") << "folder";
        QTest::newRow("the private folder replaced by a link") << "link";
    }
    void anOldCopyThatCannotBeReplacedFailsTheCheck() {
        QFETCH(QString, standing);
        const QString file = updateFile();
        const QString privateFolder = QFileInfo(file).absolutePath();
        QTemporaryDir elsewhere;
        // A folder with content at the copy's path cannot be replaced by a file.
        if (standing == "folder") QVERIFY(QDir().mkpath(file + "/old"));
        // The private folder is swapped for a link to another temporary folder.
        if (standing == "link") QVERIFY(QDir(privateFolder).removeRecursively() && QFile::link(elsewhere.path(), privateFolder));
        m_server->respond("/update.php", {200, "[16]\r\nVersion=2099.1\r\nDLink=https://termora.example/get\r\n", {}, false});
        ConnectionScript connection;
        DialogScript dialogs;

        controls().BitBtn1->click();

        QCOMPARE(controls().lblLatest->text(), QString("-"));
        QCOMPARE(controls().lblRes->text(), QString("Update Check failed!"));
        // The failure is shown twice, first as a plain message and then as an error, and the label
        // shows no version.
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(dialogs.messages[0].text, kFailedMessage);
        QCOMPARE(dialogs.messages[0].kind, Dialogs::Kind::Plain);
        QCOMPARE(dialogs.messages[1].text, kFailedMessage);
        QCOMPARE(dialogs.messages[1].kind, Dialogs::Kind::Error);
        // Nothing was written through the link.
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        // Undone so later tests start without the obstacle.
        if (standing == "folder") QVERIFY(QDir(file).removeRecursively());
        if (standing == "link") QVERIFY(QFile::remove(privateFolder));
    }

    void anOldUpdateFileIsNeverRead() {
        // The old copy claims 2099, yet the check shows "-" and the copy is gone afterwards, so it
        // is not taken as an answer.
        QVERIFY(writeFile(updateFile(), "[16]\r\nVersion=2099\r\nDLink=https://termora.example/old\r\n"));
        ConnectionScript connection;
        DialogScript dialogs;
        controls().BitBtn1->click();  // the server answers 404
        QCOMPARE(controls().lblLatest->text(), QString("-"));
        QCOMPARE(readFile(updateFile()), QByteArray("<missing>"));
    }

    void aLinkPlantedAsTheUpdateFileRedirectsNothing() {
        const QString victim = m_shared.filePath("victim.txt");
        QVERIFY(writeFile(victim, "keep me"));
        // The copy's path is a link to a file in the shared folder.
        QVERIFY(QFile::link(victim, updateFile()));
        m_server->respond("/update.php", {200, "[16]\r\nVersion=2027\r\n", {}, false});
        ConnectionScript connection;
        DialogScript dialogs;
        controls().BitBtn1->click();
        QCOMPARE(readFile(victim), QByteArray("keep me"));
        // The link is replaced by the new copy rather than written through: the victim keeps its
        // text and the version still shows.
        QVERIFY(!QFileInfo(updateFile()).isSymLink());
        QCOMPARE(controls().lblLatest->text(), QString("2027"));
    }

    void aServerButtonChoosesItsServer() {
        ConnectionScript connection;
        DialogScript dialogs;
        // Server 1 is disabled by default, so the test enables it before clicking it.
        controls().srv1->setEnabled(true);
        controls().srv1->click();
        QVERIFY(controls().srv1->isChecked());
        QVERIFY(!controls().srv2->isChecked());
        controls().BitBtn1->click();
        controls().srv2->click();
        controls().BitBtn1->click();
        // Each check uses the server chosen at that moment, server 1 and then server 2.
        QCOMPARE(m_downloads.requested, (QStringList{QString(constants::kUpdateServer1) + "/update.php",
                                                      QString(constants::kUpdateServer2) + "/update.php"}));
    }

    void aSecondCheckOverwritesTheFirst() {
        ConnectionScript connection;
        DialogScript dialogs;
        LinkRecorder links;
        m_server->respond("/update.php", {200, "[16]\r\nVersion=2027\r\nDLink=https://termora.example/get\r\n", {}, false});
        controls().BitBtn1->click();
        QCOMPARE(controls().lblRes->cursor().shape(), Qt::PointingHandCursor);
        // The 404 on the second check must clear the link and the hand cursor left by the first.
        m_server->respond("/update.php", {404, {}, {}, false});
        controls().BitBtn1->click();
        QCOMPARE(controls().lblRes->text(), QString("Update Check failed!"));
        QCOMPARE(controls().lblRes->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(controls().lblRes, Qt::LeftButton);
        QVERIFY(links.opened.isEmpty());
    }

    void escapeClosesTheWindow() {
        // Shown and exposed first, so the key event reaches a visible window.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        controls().srv2->setFocus();
        QTest::keyClick(controls().srv2, Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
    }

private:
    UpdateCheckControls controls() const { return UpdateCheckControls(*m_window); }
    // The copy in the private temporary folder.
    static QString updateFile() { return paths::tempFile("update.ini"); }

    // Lives for the whole run; initTestCase makes it the shared temporary folder.
    QTemporaryDir m_shared;
    LocalDownloads m_downloads;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<TfrmUCheck> m_window;
};

QTEST_MAIN(UpdateCheckTest)
#include "UpdateCheckTest.moc"
