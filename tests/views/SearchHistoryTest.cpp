// The dictionary page's history driven as a person drives it: searches
// typed, Back and Forward with the keys, the arrows and the mouse's side
// buttons, the recent terms dropped down from the search box, and the
// search box's menu that turns the history off or clears it; the history
// file read by the next page.

#include "common/Controls.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/FixtureStore.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "platform/Registry.h"
#include "store/DictionarySource.h"
#include "views/DictionaryPage.h"
#include "views/HistoryFile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include <optional>

using termora::DictionaryPage;
using termora::testing::listedKeys;

namespace {

QString historyPath() { return QString::fromStdString(termora::history::historyPath()); }

// What the page shows of a search: the term, the method chosen, the keys.
struct Shown {
    QString term;
    QString method;
    QStringList keys;
    bool operator==(const Shown&) const = default;
};

char* toString(const Shown& shown) {
    return qstrdup(qPrintable(shown.term + " / " + shown.method + " / " + shown.keys.join(',')));
}

}  // namespace

class SearchHistoryTest : public QObject {
    Q_OBJECT

private:
    termora::DictionarySource m_source{termora::DictionaryReader(termora::fixture::store().entries())};
    std::unique_ptr<DictionaryPage> m_page;
    std::optional<termora::testing::DictionaryControls> ui;

    void openPage() {
        m_page = std::make_unique<DictionaryPage>(m_source);
        ui.emplace(*m_page);
        m_page->show();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    }
    // The page goes as the window closes, and writes what it has not yet.
    void closePage() {
        ui.reset();
        m_page.reset();
    }

    QToolButton* backButton() const { return m_page->findChild<QToolButton*>("btnBack"); }
    QToolButton* forwardButton() const { return m_page->findChild<QToolButton*>("btnForward"); }

    Shown shown() const {
        for (QRadioButton* method : {ui->m1, ui->m2, ui->m3, ui->m4}) {
            if (method->isChecked()) return {ui->Find->text(), method->objectName(), listedKeys(*ui)};
        }
        return {ui->Find->text(), QString(), listedKeys(*ui)};
    }
    Shown search(const QString& text, QRadioButton* method) {
        termora::testing::typeSearch(*ui, text, method);
        return shown();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(ui->Find, key, modifiers);
        QCoreApplication::processEvents();
    }

    // Opens the drop-down of the search box with Alt+Down: the terms it
    // shows, or none when it does not open.
    QStringList dropDown() {
        QTest::mouseClick(ui->Find, Qt::LeftButton);
        QTest::keyClick(ui->Find, Qt::Key_Down, Qt::AltModifier);
        return popupTerms();
    }
    QStringList popupTerms() const {
        auto* list = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
        if (list == nullptr) return {};
        QStringList terms;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            terms << list->model()->index(row, 0).data().toString();
        return terms;
    }
    // The same, closed again with Escape.
    QStringList droppedDownTerms() {
        const QStringList terms = dropDown();
        if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        return terms;
    }

    // Right-clicks the search box and clicks the command in its menu; the
    // commands' texts and check marks as the menu showed them.
    QStringList chooseFromFindMenu(const QString& command) {
        QStringList seen;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions()) {
                if (action->isCheckable()) seen << action->text() + (action->isChecked() ? " [x]" : " [ ]");
                else if (action->text().contains("History")) seen << action->text();
                if (action->text() == command) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                }
            }
            if (menu->isVisible()) menu->close();
        });
        termora::testing::rightClick(*ui->Find, ui->Find->rect().center());
        QCoreApplication::processEvents();
        // The offscreen platform gives the activation back to no window
        // when a menu closes; a desktop gives it back to the page's.
        m_page->activateWindow();
        if (!QTest::qWaitForWindowActive(m_page.get())) qWarning("the page did not come back to the front");
        return seen;
    }

private slots:
    void init() {
        QFile::remove(historyPath());
        QFile::remove(termora::registry::storePath());
        openPage();
    }
    void cleanup() { closePage(); }

    void backAndForwardSearchAgainWhatWasSearched() {
        const Shown ram = search("RAM", ui->m1);
        const Shown rom = search("rom", ui->m2);
        const Shown tam = search("tam", ui->m4);
        QVERIFY(!ram.keys.isEmpty() && !rom.keys.isEmpty() && !tam.keys.isEmpty());
        QVERIFY(!forwardButton()->isEnabled());

        press(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(shown(), rom);
        press(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(shown(), ram);
        QVERIFY(!backButton()->isEnabled());
        press(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(shown(), rom);
        // Going back and forth added nothing: one step on is the last search.
        press(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(shown(), tam);
        press(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(shown(), tam);

        // A new search after going back drops the searches ahead.
        press(Qt::Key_Left, Qt::AltModifier);
        const Shown asap = search("ASAP", ui->m1);
        QVERIFY(!forwardButton()->isEnabled());
        press(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(shown(), rom);
        press(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(shown(), asap);
    }

    void theMouseSideButtonsAndTheArrowsGoBackAndForward() {
        const Shown ram = search("RAM", ui->m1);
        const Shown rom = search("ROM", ui->m1);
        QTest::mouseClick(ui->SAL->viewport(), Qt::BackButton);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), ram);
        QTest::mouseClick(ui->Kep->viewport(), Qt::ForwardButton);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), rom);
        QTest::mouseClick(backButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), ram);
        QTest::mouseClick(forwardButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), rom);
    }

    void aWordTypedWithAutoSearchIsOneSearch() {
        QTest::mouseClick(ui->Auto, Qt::LeftButton);
        QTest::keyClicks(ui->Find, "RAM");
        QCoreApplication::processEvents();
        QTest::keyClick(ui->Find, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        QTest::keyClicks(ui->Find, "T");
        QCoreApplication::processEvents();
        QCOMPARE(ui->Find->text(), QString("RAT"));
        press(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(ui->Find->text(), QString("RAM"));
        QVERIFY(!backButton()->isEnabled());
        QTest::keyClick(ui->Find, Qt::Key_Escape);
        QCOMPARE(droppedDownTerms(), (QStringList{"RAT", "RAM"}));
    }

    void theHistorySurvivesARestartAndOffersItsTerms() {
        search("RAM", ui->m1);
        search("ROM", ui->m2);
        search("ram", ui->m1);
        closePage();
        openPage();
        QCOMPARE(droppedDownTerms(), (QStringList{"ram", "ROM"}));
        // Typed letters narrow the terms offered, in any letter case; the
        // one chosen is searched.
        QTest::keyClicks(ui->Find, "R");
        QCOMPARE(dropDown(), (QStringList{"ram", "ROM"}));
        QTest::keyClicks(QApplication::activePopupWidget(), "o");
        QCOMPARE(ui->Find->text(), QString("Ro"));
        QCOMPARE(popupTerms(), QStringList{"ROM"});
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(ui->Find->text(), QString("ROM"));
        QVERIFY(listedKeys(*ui).contains("ROM"));
        // A new page starts its own Back and Forward.
        QVERIFY(!backButton()->isEnabled());
    }

    void aDamagedOrForeignFileIsIgnoredWithoutAWordAndRewritten() {
        for (const QByteArray& bytes : {QByteArray("\x7f"
                                                   "ELF\x02\x01\x01\0\0\xff\xfe",
                                                   11),
                                        QByteArray("Termora search history 1\n2026-02-30T12:00:00Z\tExact\tRAM\n"),
                                        QByteArray("[General]\nrecent=RAM\n")}) {
            closePage();
            QVERIFY(termora::testing::writeFile(historyPath(), bytes));
            termora::testing::DialogScript dialogs;
            openPage();
            QCOMPARE(droppedDownTerms(), QStringList());
            search("ASAP", ui->m1);
            closePage();
            QVERIFY(dialogs.messages.isEmpty());
            QVERIFY(termora::testing::readFile(historyPath()).startsWith("Termora search history 1\n"));
            QVERIFY(termora::testing::readFile(historyPath()).endsWith("\tExact\tASAP\n"));
            openPage();
        }
    }

    void withKeepHistoryOffNothingIsWritten() {
        QCOMPARE(chooseFromFindMenu("&Keep History"), (QStringList{"&Keep History [x]", "C&lear History"}));
        search("RAM", ui->m1);
        search("ROM", ui->m1);
        // The window still goes back through its own searches.
        press(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(ui->Find->text(), QString("RAM"));
        QCOMPARE(droppedDownTerms(), QStringList());
        closePage();
        QVERIFY(!QFileInfo::exists(historyPath()));
        // The choice stays for the next window.
        openPage();
        QCOMPARE(chooseFromFindMenu(QString()), (QStringList{"&Keep History [ ]", "C&lear History"}));
    }

    void clearHistoryEmptiesItAndRemovesTheFile() {
        search("RAM", ui->m1);
        search("ROM", ui->m1);
        closePage();
        openPage();
        search("TAM", ui->m1);
        QVERIFY(QFileInfo::exists(historyPath()));
        QTest::keyClick(ui->Find, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!QFileInfo::exists(historyPath()));
        QCOMPARE(droppedDownTerms(), QStringList());
        QVERIFY(!backButton()->isEnabled());
        closePage();
        QVERIFY(!QFileInfo::exists(historyPath()));
        // From the menu as well, with the history off: the file goes.
        QVERIFY(termora::testing::writeFile(historyPath(),
                                            "Termora search history 1\n"
                                            "2026-06-12T12:00:00Z\tExact\tRAM\n"));
        openPage();
        chooseFromFindMenu("&Keep History");
        QCOMPARE(droppedDownTerms(), QStringList{"RAM"});
        chooseFromFindMenu("C&lear History");
        QVERIFY(!QFileInfo::exists(historyPath()));
        QCOMPARE(droppedDownTerms(), QStringList());
    }
};

QTEST_MAIN(SearchHistoryTest)
#include "SearchHistoryTest.moc"
