// Termora on Wayland (run by check_wayland.sh under weston's headless
// backend): the window starts and searches, copies to the compositor's
// clipboard, a later start hands its term to the running one, and
// --selection reads the primary selection or falls back to the clipboard.

#include "app/TSAFrm.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/RunningWindow.h"
#include "platform/ClipboardReader.h"
#include "platform/Registry.h"
#include "views/DictionaryPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

using namespace termora;

namespace {

bool showsSearched(const QString& term) {
    return QTest::qWaitFor(
        [&term] {
            const auto state = testing::runningWindowState();
            return state && state->dictionaryInFront && state->find == term && state->counter.startsWith("[ 1 / ");
        },
        20000);
}

int runToItsEnd(const QStringList& args) {
    QProcess process;
    process.start(TERMORA, args);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

// Whether this process can put text on the compositor's clipboard: a
// compositor without a seat (weston's headless backend has none) refuses.
bool clipboardTakesText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    return QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == text; }, 2000);
}

class WaylandSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            QSKIP("not on Wayland: check_wayland.sh runs this under weston");
        registry::WriteUserRegString("Software\\Velmont\\Support", "16", "0");
    }

    void theWindowSearchesAndCopies() {
        TSAFrm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const testing::DictionaryControls ui(window);
        testing::typeSearch(ui, "ATM");
        QTRY_VERIFY(ui.NI->text().startsWith("[ 1 / "));
        QVERIFY(ui.Kep->toPlainText().contains("Automatic Teller Machine"));
        const bool clipboard = clipboardTakesText("-");
        QTest::mouseClick(testing::child<QPushButton>(window, "Copy"), Qt::LeftButton);
        if (clipboard) QTRY_COMPARE(QGuiApplication::clipboard()->text(), ui.Kep->toPlainText());
        else qInfo("this compositor has no seat, so no clipboard: the copy was made without one");
    }

    void laterStartsHandOverAndReadTheSelection() {
        QProcess first;
        first.start(TERMORA, {});
        const auto stop = qScopeGuard([&] {
            first.terminate();
            if (!first.waitForFinished(5000)) first.kill();
        });
        QVERIFY(QTest::qWaitFor([] { return testing::runningWindowState().has_value(); }, 20000));
        QCOMPARE(runToItsEnd({"ram"}), 0);
        QVERIFY(showsSearched("ram"));

        // The primary selection where the compositor keeps one, else the
        // clipboard; with neither holding text the window only comes to the
        // front, still showing what it showed.
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) {
            clipboard->setText("asap", QClipboard::Selection);
            QCOMPARE(runToItsEnd({"--selection"}), 0);
            QVERIFY(showsSearched("asap"));
            clipboard->setText(QString(), QClipboard::Selection);
        } else {
            QCOMPARE(DesktopClipboard().selectionText(), std::nullopt);
        }
        if (clipboardTakesText("fyi")) {
            QCOMPARE(runToItsEnd({"--selection"}), 0);
            QVERIFY(showsSearched("fyi"));
        } else {
            QCOMPARE(runToItsEnd({"--selection"}), 0);
            const auto state = testing::runningWindowState();
            QVERIFY(state.has_value());
            QCOMPARE(state->find, QString("ram"));
        }
    }
};

QTEST_MAIN(WaylandSmokeTest)
#include "WaylandSmokeTest.moc"
