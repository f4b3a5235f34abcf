// The main window with the keyboard alone: Tab goes round every control of
// the page in front and the frame's buttons without getting stuck, and the
// arrow keys bring every page to the front from the navigation bar.

#include "app/TSAFrm.h"
#include "common/Controls.h"
#include "common/OnScreen.h"
#include "common/ReadableColour.h"
#include "common/ScriptedDialogs.h"
#include "platform/Registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QtTest>

using termora::TSAFrm;
using termora::testing::child;

namespace {

QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// The controls Tab visits after the one with the focus, until it comes back
// to it (or 200 steps: a trap).
QStringList tabRound() {
    QStringList round;
    const QWidget* start = QApplication::focusWidget();
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start) return round;
        round << focusName();
    }
    round << "(trapped)";
    return round;
}

void tabTo(const QString& name) {
    for (int step = 0; step < 200 && focusName() != name; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSAFrm> m_window;
    QTabWidget* pages() const { return child<QTabWidget>(*m_window, "PageControl1"); }

private slots:
    void initTestCase() { termora::registry::WriteUserRegString("Software\\Velmont\\Support", "16", "0"); }
    void init() {
        m_window = std::make_unique<TSAFrm>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(focusName(), QString("Find"));
    }
    void cleanup() { m_window.reset(); }

    void tabGoesRoundEveryControlAndBack() {
        const QStringList round = tabRound();
        QVERIFY2(!round.contains("(trapped)"), qPrintable(round.join(' ')));
        // The dictionary page's controls, the header's picture buttons and
        // the navigation bar (one stop: the arrows move within it).
        for (const char* name : {"Cari", "Auto", "m1", "K", "SAL", "vsClassic", "Kep", "AA", "Copy", "btnHome",
                                 "btnAbout", "btnUpdate", "btnDonate", "spdFreeware"})
            QVERIFY2(round.contains(name), qPrintable(QString("%1 not in: %2").arg(name, round.join(' '))));
        QCOMPARE(round.count("spdFreeware") + round.count("SpeedButton1"), 1);
    }

    void theFocusIsSeenOnTheHeaderButtons() {
        // Where the focus stands, the button looks different at a contrast
        // of 3:1 at least, over a ring's worth of pixels.
        for (const char* name : {"btnHome", "btnAbout", "btnUpdate", "btnDonate"}) {
            auto* button = child<QWidget>(*m_window, name);
            const QImage before = termora::testing::onScreen(*button);
            tabTo(name);
            QCOMPARE(focusName(), QString(name));
            const QImage focused = termora::testing::onScreen(*button);
            int changed = 0;
            for (int y = 0; y < before.height(); ++y)
                for (int x = 0; x < before.width(); ++x)
                    changed += termora::testing::contrastOf(before.pixelColor(x, y), focused.pixelColor(x, y)) >= 3.0;
            QVERIFY2(changed >= before.width() + before.height(),
                     qPrintable(QString("%1: %2 pixels").arg(name).arg(changed)));
        }
    }

    void arrowsBringEveryPageAndTabLeavesTheBar() {
        termora::testing::DialogScript dialogs;  // a list that cannot be loaded says so
        tabTo("spdFreeware");
        const struct {
            const char* button;
            const char* page;
        } steps[] = {{"SpeedButton1", "ASSht"},      {"SpeedButton3", "CountrySht"}, {"SpeedButton4", "CurrSht"},
                     {"SpeedButton5", "FileExtSht"}, {"SpeedButton2", "CCCSht"},     {"sbMore", "shtMore"}};
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(focusName(), QString(step.button));
            QVERIFY(child<QAbstractButton>(*m_window, step.button)->isChecked());
            QCOMPARE(pages()->currentWidget()->objectName(), QString(step.page));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(pages()->currentWidget()->objectName(), QString("FileExtSht"));
        // Tab leaves the bar for the page in front, and comes round again.
        const QStringList round = tabRound();
        QVERIFY2(!round.contains("(trapped)"), qPrintable(round.join(' ')));
        QVERIFY2(round.contains("ListBox1"), qPrintable(round.join(' ')));
    }

    void theExtrasTabsTakeTheKeyboardWhileShown() {
        tabTo("spdFreeware");
        for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(pages()->currentWidget()->objectName(), QString("CCCSht"));
        tabTo("qt_tabwidget_tabbar");
        QCOMPARE(focusName(), QString("qt_tabwidget_tabbar"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(pages()->currentWidget()->objectName(), QString("FBSht"));
        QVERIFY(!tabRound().contains("(trapped)"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
