// The main window with the keyboard alone: Tab goes round every control of
// the page in front and the frame's buttons without getting stuck, the
// arrow keys bring every page to the front from the navigation bar, the
// search box has the focus whenever the dictionary comes back, every
// underlined letter chooses its own control, and Page Down goes through a
// list of many columns.

#include "app/TSAFrm.h"
#include "common/Controls.h"
#include "common/DictionaryControls.h"
#include "common/OnScreen.h"
#include "common/ReadableColour.h"
#include "common/ScriptedDialogs.h"
#include "platform/Registry.h"
#include "views/DictionaryPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

#include <map>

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

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The underlined letters of the controls a person sees in the window, with
// the controls that show them.
std::multimap<QChar, QString> mnemonics(const QWidget& window) {
    std::multimap<QChar, QString> letters;
    const QRegularExpression marked(QStringLiteral("&([^&])"));
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
            text = label->text();
        const QRegularExpressionMatch match = marked.match(QString(text).replace(QStringLiteral("&&"), QString()));
        if (match.hasMatch()) letters.emplace(match.captured(1).at(0).toUpper(), control->objectName());
    }
    return letters;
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
                     {"SpeedButton5", "FileExtSht"}, {"SpeedButton2", "CCCSht"},     {"sbExplain", "ExplainSht"},
                     {"sbMore", "shtMore"}};
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(focusName(), QString(step.button));
            QVERIFY(child<QAbstractButton>(*m_window, step.button)->isChecked());
            QCOMPARE(pages()->currentWidget()->objectName(), QString(step.page));
        }
        for (int up = 0; up < 3; ++up) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(pages()->currentWidget()->objectName(), QString("FileExtSht"));
        // Tab leaves the bar for the page in front, and comes round again.
        const QStringList round = tabRound();
        QVERIFY2(!round.contains("(trapped)"), qPrintable(round.join(' ')));
        QVERIFY2(round.contains("ListBox1"), qPrintable(round.join(' ')));
    }

    void theSearchBoxHasTheFocusWheneverTheDictionaryComesBack() {
        termora::testing::DialogScript dialogs;  // a list that cannot be loaded says so
        const termora::testing::DictionaryControls ui(m_window->dictionaryPage());
        // Clicked away and back: the page before gives its focus to the new
        // one, never to the header's buttons.
        for (const char* button : {"SpeedButton3", "SpeedButton1", "sbMore", "SpeedButton2"}) {
            QTest::mouseClick(child<QAbstractButton>(*m_window, button), Qt::LeftButton);
            QVERIFY2(pages()->currentWidget()->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(QString("%1: the focus is on %2").arg(button, focusName())));
            QTest::mouseClick(child<QAbstractButton>(*m_window, "spdFreeware"), Qt::LeftButton);
            QCOMPARE(focusName(), QString("Find"));
        }
        // What is typed then goes into the search box.
        QTest::keyClicks(QApplication::focusWidget(), "ram");
        QCOMPARE(ui.Find->text(), QString("ram"));

        // Brought back with the arrows of the navigation bar.
        tabTo("spdFreeware");
        pressKey(Qt::Key_Down);
        QCOMPARE(pages()->currentWidget()->objectName(), QString("ASSht"));
        pressKey(Qt::Key_Up);
        QCOMPARE(pages()->currentWidget()->objectName(), QString("ABSht"));
        QTRY_COMPARE(focusName(), QString("Find"));

        // A look-up handed over, on the dictionary page and on another one.
        m_window->lookUp("atm");
        QCOMPARE(focusName(), QString("Find"));
        QTest::mouseClick(child<QAbstractButton>(*m_window, "SpeedButton4"), Qt::LeftButton);
        m_window->lookUp("asap");
        QCOMPARE(pages()->currentWidget()->objectName(), QString("ABSht"));
        QCOMPARE(focusName(), QString("Find"));
        QCOMPARE(ui.Find->text(), QString("asap"));
    }

    void everyUnderlinedLetterChoosesOneControl() {
        // Of several controls with one letter, Qt only moves the focus
        // between them: no method would be chosen.
        const auto letters = mnemonics(*m_window);
        for (auto it = letters.begin(); it != letters.end(); it = letters.upper_bound(it->first)) {
            QStringList controls;
            for (auto [at, end] = letters.equal_range(it->first); at != end; ++at) controls << at->second;
            QVERIFY2(controls.size() == 1, qPrintable(QString("Alt+%1: %2").arg(it->first).arg(controls.join(", "))));
        }
        const termora::testing::DictionaryControls ui(m_window->dictionaryPage());
        const struct {
            Qt::Key key;
            QRadioButton* method;
        } methods[] = {{Qt::Key_D, ui.m2}, {Qt::Key_T, ui.m1}, {Qt::Key_X, ui.m3}, {Qt::Key_M, ui.m4}};
        for (const auto& m : methods) {
            pressKey(m.key, Qt::AltModifier);
            // A button's letter clicks it a moment later, as if pressed.
            QTRY_VERIFY2(m.method->isChecked(), qPrintable(m.method->text()));
        }
        pressKey(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(focusName(), QString("SAL"));
    }

    void pageDownGoesThroughEveryColumn() {
        // "e" with Related: thousands of keys in four columns.
        const termora::testing::DictionaryControls ui(m_window->dictionaryPage());
        QTest::mouseClick(ui.m2, Qt::LeftButton);
        QTest::mouseClick(ui.Find, Qt::LeftButton);
        QTest::keyClicks(ui.Find, "e");
        pressKey(Qt::Key_Return);
        QTRY_COMPARE(m_window->dictionaryPage().pendingSearches(), 0);
        const int count = ui.SAL->model()->rowCount();
        QVERIFY(count > 1000);
        ui.SAL->setFocus();
        QCOMPARE(ui.SAL->currentIndex().row(), 0);
        // A page is every column in view: the keys of a column times the
        // column number.
        const QRect viewport = ui.SAL->viewport()->rect();
        const auto placeOf = [&ui](int row) { return ui.SAL->visualRect(ui.SAL->model()->index(row, 0)); };
        int rows = 0;
        while (rows < count && placeOf(rows).x() == placeOf(0).x()) ++rows;
        const int shown = rows * ui.K->value();
        QVERIFY(rows > 5 && shown > rows);
        int presses = 0;
        for (int row = 0; row < count - 1; row = ui.SAL->currentIndex().row()) {
            pressKey(Qt::Key_PageDown);
            QCOMPARE(ui.SAL->currentIndex().row(), std::min(row + shown, count - 1));
            QVERIFY(viewport.contains(ui.SAL->visualRect(ui.SAL->currentIndex())));
            QVERIFY(ui.SAL->selectionModel()->isSelected(ui.SAL->currentIndex()));
            QVERIFY(++presses <= count / shown + 1);
        }
        // The expansion view shows the key the keys went to.
        QCOMPARE(ui.NI->text(), QString("[ %1 / %1 ]").arg(count));
        while (ui.SAL->currentIndex().row() > 0 && presses-- >= 0) pressKey(Qt::Key_PageUp);
        QCOMPARE(ui.SAL->currentIndex().row(), 0);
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
