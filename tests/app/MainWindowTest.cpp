// The main window over the real dictionary: start-up, navigation, further
// windows, the status bar and the error report.

#include "app/TermoraApplication.h"
#include "app/TSAFrm.h"
#include "common/Controls.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/ItemViewInput.h"
#include "common/RecordingLinkOpener.h"
#include "common/ScriptedDialogs.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "platform/UserError.h"
#include "store/generated/AcronymCounts.h"
#include "views/DictionaryPage.h"
#include "views/ResultListModel.h"

#include <QPushButton>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

using termora::TSAFrm;
using termora::testing::child;

namespace {

// The frame's controls the tests use, found by their object names.
struct FrameControls {
    // The frame is held by reference, and every pointer below is looked up by object name when the
    // struct is built.
    explicit FrameControls(const QObject& frame) : window(frame) {}

    // Declared before the pointers because default member initializers run in declaration order,
    // and each lookup needs window already bound.
    const QObject& window;
    QLabel* Icon = child<QLabel>(window, "Icon");
    QLabel* lu = child<QLabel>(window, "lu");
    QAbstractButton* btnHome = child<QAbstractButton>(window, "btnHome");
    QWidget* Panel2 = child<QWidget>(window, "Panel2");
    QAbstractButton* spdFreeware = child<QAbstractButton>(window, "spdFreeware");
    QAbstractButton* SpeedButton1 = child<QAbstractButton>(window, "SpeedButton1");
    QAbstractButton* SpeedButton2 = child<QAbstractButton>(window, "SpeedButton2");
    QAbstractButton* SpeedButton3 = child<QAbstractButton>(window, "SpeedButton3");
    QAbstractButton* SpeedButton4 = child<QAbstractButton>(window, "SpeedButton4");
    QAbstractButton* SpeedButton5 = child<QAbstractButton>(window, "SpeedButton5");
    QAbstractButton* SpeedButton6 = child<QAbstractButton>(window, "SpeedButton6");
    QTabWidget* PageControl1 = child<QTabWidget>(window, "PageControl1");
    QWidget* ABSht = child<QWidget>(window, "ABSht");
    QWidget* CCCSht = child<QWidget>(window, "CCCSht");
    QWidget* CountrySht = child<QWidget>(window, "CountrySht");
    QWidget* shtContrib = child<QWidget>(window, "shtContrib");
    QLabel* SBPanel0 = child<QLabel>(window, "SBPanel0");
    QLabel* SBPanel1 = child<QLabel>(window, "SBPanel1");
    QLabel* SBPanel2 = child<QLabel>(window, "SBPanel2");
};

// Collects only the captions of tabs that are not hidden, in tab order; an empty list means the
// strip shows nothing.
QStringList visibleTabs(QTabWidget* pages) {
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->isTabVisible(i)) captions << pages->tabText(i);
    }
    return captions;
}

// Throws from its event handler, as a failing handler would.
class FailingHandler : public QObject {
public:
    // Only QEvent::User throws; every other event goes to QObject's handler, so the object can be
    // built and destroyed as usual.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw termora::UserError("Cannot open file \"x\". No such file or directory");
        return QObject::event(e);
    }
};

// The distance from one key of a list column to the next.
int rowPitch(QListView& list) {
    // Subtracts the top of the first key's cell from the second's; the list needs at least two
    // rows, and a pitch below the font height means lines overlap.
    return list.visualRect(list.model()->index(1, 0)).top() - list.visualRect(list.model()->index(0, 0)).top();
}

// Sets the switch that decides whether the support dialog opens when a window is built; the
// start-up test below maps each value.
void switchDonationWindow(const QString& value) {
    termora::registry::WriteUserRegString("Software\\Velmont\\Support", "16", value);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // "0" keeps the dialog closed for every test but the one that sets the switch itself.
    void initTestCase() { switchDonationWindow("0"); }

    void donationWindowAtStartUp_data() {
        QTest::addColumn<QString>("switchValue");
        QTest::addColumn<bool>("opens");
        QTest::newRow("on") << "1" << true;
        // An empty value opens the dialog just as "1" does, while "0" and any other text keep it
        // closed.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("off") << "0" << false;
        QTest::newRow("anything else") << "no" << false;
    }
    void donationWindowAtStartUp() {
        QFETCH(QString, switchValue);
        QFETCH(bool, opens);
        switchDonationWindow(switchValue);
        termora::testing::DialogScript dialogs;
        bool shownBeforeTheWindow = false;
        TSAFrm* window = nullptr;
        // The dialog is rejected at once, and window is still null while the constructor runs, so
        // a null pointer here proves the dialog opened before the window existed.
        dialogs.onModal = [&](QDialog&) {
            shownBeforeTheWindow = window == nullptr;
            return int(QDialog::Rejected);
        };
        window = new TSAFrm;
        // Exactly one modal dialog, of the donation class, for the values that open it, and none
        // otherwise.
        QCOMPARE(dialogs.modalClasses, opens ? QStringList{"termora::TfrmDonate"} : QStringList{});
        QCOMPARE(shownBeforeTheWindow, opens);
        delete window;
        // Put back to "0" so later tests build windows without the dialog.
        switchDonationWindow("0");
    }

    void startUpRecordsThePathAndShowsTheDictionary() {
        termora::testing::DialogScript dialogs;
        TSAFrm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const FrameControls ui(window);
        // The caption carries the meaning count and then the key count of the built-in store.
        QCOMPARE(window.windowTitle(), QString("Termora [%1/%2 Abbreviations]")
                                           .arg(termora::data::kAcronymMeaningCount)
                                           .arg(termora::data::kAcronymKeyCount));
        // Start-up writes the program's own path to the user registry.
        QCOMPARE(termora::registry::ReadUserRegString("Software\\Velmont", "16"), QCoreApplication::applicationFilePath());
        QCOMPARE(ui.PageControl1->currentWidget(), ui.ABSht);
        QVERIFY(!ui.PageControl1->tabBar()->isVisible());
        QVERIFY(ui.spdFreeware->isChecked());
        QCOMPARE(ui.SpeedButton1->text(), QString("Acronym \nSearch (OL)"));
        QCOMPARE(ui.SpeedButton6->toolTip(), QString("We need your Support to\n          \"Stay Alive\""));
        // The window has no maximize button and a fixed size, since its minimum and maximum sizes
        // are equal.
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(dialogs.messages.isEmpty());
        // No search has run yet, so all twenty length buckets are still empty.
        for (int n = 0; n < 20; ++n) QVERIFY(window.dictionaryPage().lengthBuckets().isEmpty(n));
    }

    void extrasShowsExactlyThreeTabsUntilTheNextButton() {
        TSAFrm window;
        window.show();
        const FrameControls ui(window);
        // The extras button opens on the CryptoCurrency page and shows the strip with its three
        // tabs.
        QTest::mouseClick(ui.SpeedButton2, Qt::LeftButton);
        QCOMPARE(ui.PageControl1->currentWidget(), ui.CCCSht);
        QCOMPARE(visibleTabs(ui.PageControl1),
                 (QStringList{"CryptoCurrency Code", "Facebook Emoticons", "URL Shortener && Expander"}));
        QVERIFY(ui.PageControl1->tabBar()->isVisible());
        QVERIFY(ui.SpeedButton2->isChecked());
        // Ctrl+Tab and the wheel go round the three tabs shown, never to a hidden page.
        QStringList reached;
        // Three presses of Ctrl+Tab go round FBSht, shtURLSE and back to CCCSht, skipping every
        // hidden page.
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(ui.PageControl1, Qt::Key_Tab, Qt::ControlModifier);
            reached << ui.PageControl1->currentWidget()->objectName();
        }
        QCOMPARE(reached, (QStringList{"FBSht", "shtURLSE", "CCCSht"}));
        QTabBar* strip = ui.PageControl1->tabBar();
        const QPointF place = strip->rect().center();
        // A wheel step up of 120 on the strip would move to the tab before, but CCCSht is the
        // first tab shown, so the page stays.
        QWheelEvent wheel(place, strip->mapToGlobal(place), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(strip, &wheel);
        QCOMPARE(ui.PageControl1->currentWidget(), ui.CCCSht);  // the first tab shown: nothing before it

        // Another navigation button hides the three tabs again and unchecks the extras button.
        QTest::mouseClick(ui.SpeedButton3, Qt::LeftButton);
        QCOMPARE(ui.PageControl1->currentWidget(), ui.CountrySht);
        QCOMPARE(visibleTabs(ui.PageControl1), QStringList{});
        QVERIFY(!ui.PageControl1->tabBar()->isVisible());
        QVERIFY(!ui.SpeedButton2->isChecked());
        // With no tab shown, Ctrl+Tab must leave the country page where it is.
        QTest::keyClick(ui.PageControl1, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(ui.PageControl1->currentWidget(), ui.CountrySht);
    }

    void navigationButtonsBringTheirPages_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("support") << "SpeedButton6" << "shtSupport";
        QTest::newRow("dictionary") << "spdFreeware" << "ABSht";
        QTest::newRow("online") << "SpeedButton1" << "ASSht";
        QTest::newRow("country") << "SpeedButton3" << "CountrySht";
        QTest::newRow("currency") << "SpeedButton4" << "CurrSht";
        QTest::newRow("file extension") << "SpeedButton5" << "FileExtSht";
        // sbMore is looked up on the whole window, while the check below counts the checked
        // buttons under Panel2.
        QTest::newRow("more software") << "sbMore" << "shtMore";
    }
    void navigationButtonsBringTheirPages() {
        QFETCH(QString, button);
        QFETCH(QString, page);
        TSAFrm window;
        window.show();
        QTest::mouseClick(window.findChild<QAbstractButton*>(button), Qt::LeftButton);
        QCOMPARE(FrameControls(window).PageControl1->currentWidget()->objectName(), page);
        const auto checked = FrameControls(window).Panel2->findChildren<QAbstractButton*>();
        // Exactly one button under Panel2 is checked after any click, so the buttons act as one
        // exclusive group.
        QCOMPARE(std::count_if(checked.begin(), checked.end(), [](auto* b) { return b->isChecked(); }), 1);
    }

    // The real window with its scaling kit: after each scaling pass the
    // column number still means that many columns of keys.
    void columnNumberHoldsThroughScalingPasses() {
        TSAFrm window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const termora::testing::DictionaryControls page(window.dictionaryPage());
        // m2 is the Related method, as the lookup test's rows pair it, so that "a" finds more than
        // a thousand keys.
        QTest::mouseClick(page.m2, Qt::LeftButton);
        QTest::mouseClick(page.Find, Qt::LeftButton);
        QTest::keyClick(page.Find, 'a');
        QTest::keyClick(page.Find, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(page.SAL->model()->rowCount() > 1000);
        // Four columns of keys at the window's own size.
        QCOMPARE(termora::testing::columnsInView(*page.SAL), 4);
        QVERIFY(rowPitch(*page.SAL) >= page.SAL->fontMetrics().height());  // the keys' lines never overlap

        // A much wider list still shows four columns, so the column number does not follow the
        // width.
        window.setFixedSize(1000, 860);  // as a window manager would size it
        QCoreApplication::processEvents();
        QVERIFY(page.SAL->width() > 700);
        QCOMPARE(termora::testing::columnsInView(*page.SAL), 4);
        QVERIFY(rowPitch(*page.SAL) >= page.SAL->fontMetrics().height());  // the keys' lines never overlap

        QTest::mouseClick(page.K->findChild<QLineEdit*>(), Qt::LeftButton);
        // Four Down presses on K's line edit bring the list to one column, with no horizontal
        // scroll bar left.
        for (int step = 0; step < 4; ++step) QTest::keyClick(page.K, Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(termora::testing::columnsInView(*page.SAL), 1);
        QVERIFY(!page.SAL->horizontalScrollBar()->isVisible());
    }

    void pagesAreBuiltAndFilledOnTheirFirstShowing() {
        TSAFrm window;
        window.show();
        const FrameControls ui(window);
        // The currency table does not exist until its page is first shown.
        QCOMPARE(window.findChild<QTableView*>("nxCurc"), nullptr);
        QTest::mouseClick(ui.SpeedButton4, Qt::LeftButton);
        auto* currencies = window.findChild<QTableView*>("nxCurc");
        QVERIFY(currencies->isVisible());
        QCOMPARE(currencies->model()->rowCount(), 164);
        QTest::mouseClick(ui.SpeedButton3, Qt::LeftButton);
        QTest::mouseClick(ui.SpeedButton4, Qt::LeftButton);
        // Coming back to the page gives the same table with the same 164 rows, so the page is
        // neither rebuilt nor filled twice.
        QCOMPARE(window.findChild<QTableView*>("nxCurc"), currencies);
        QCOMPARE(currencies->model()->rowCount(), 164);

        QTest::mouseClick(ui.SpeedButton5, Qt::LeftButton);
        const QAbstractItemModel* extensions = window.findChild<QTableView*>("FileExt")->model();
        // The file extension table holds at most one blank row, and its total label reads "[ 0 ]".
        QVERIFY(extensions->rowCount() <= 1);
        QCOMPARE(extensions->index(0, 0).data().toString(), QString());
        QCOMPARE(window.findChild<QLabel*>("lbltot")->text(), QString("[ 0 ]"));
    }

    // The star's list is a page of its own, brought by the dictionary
    // page; a key searched again there comes back to the dictionary page.
    void favouritesPageSearchesAgainOnTheDictionaryPage() {
        TSAFrm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const FrameControls ui(window);
        const termora::testing::DictionaryControls page(window.dictionaryPage());
        termora::testing::typeSearch(page, "asap");
        // The star adds the key just searched, ASAP, to the favourites; FavShow then brings their
        // page while the dictionary button stays checked.
        QTest::mouseClick(page.Fav, Qt::LeftButton);
        QTest::mouseClick(page.FavShow, Qt::LeftButton);
        QCOMPARE(ui.PageControl1->currentWidget()->objectName(), QString("shtFavourites"));
        QVERIFY(ui.spdFreeware->isChecked());
        auto* list = window.findChild<QTableView*>("FavList");
        QCOMPARE(list->model()->index(0, 0).data().toString(), QString("ASAP"));

        termora::testing::typeSearch(page, "ram");
        QCOMPARE(page.Find->text(), QString("ram"));
        // Choosing the row and pressing Return searches ASAP again on the dictionary page,
        // replacing "ram" in the box.
        termora::testing::clickRow(*list, 0);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(ui.PageControl1->currentWidget(), ui.ABSht);
        QCOMPARE(page.Find->text(), QString("ASAP"));
        QTRY_VERIFY(page.Fav->isChecked());  // once the search has run

        // Let go on the list: the star is dark when the dictionary is back.
        QTest::mouseClick(page.FavShow, Qt::LeftButton);
        // Delete empties the list, so ASAP is no longer a favourite and the star must be dark once
        // the dictionary page returns.
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(list->model()->rowCount(), 0);
        QTest::mouseClick(ui.spdFreeware, Qt::LeftButton);
        QVERIFY(!page.Fav->isChecked());
    }

    void contributorListComesFromTheSupportPage() {
        TSAFrm window;
        window.show();
        const FrameControls ui(window);
        QTest::mouseClick(ui.SpeedButton6, Qt::LeftButton);
        // The support page's button brings the contributor page while the support button stays
        // checked.
        QTest::mouseClick(window.findChild<QPushButton*>("sBitBtn1"), Qt::LeftButton);
        QCOMPARE(ui.PageControl1->currentWidget(), ui.shtContrib);
        QVERIFY(ui.SpeedButton6->isChecked());
    }

    void labelsOfOtherPagesPutTheFullListingCodeIntoTheSearchBox() {
        TSAFrm window;
        window.show();
        const FrameControls ui(window);
        QTest::mouseClick(ui.SpeedButton3, Qt::LeftButton);
        QTest::mouseClick(window.findChild<QLabel*>("Label6"), Qt::LeftButton);
        // The label's code goes into the dictionary page's search box, yet the country page stays
        // in front.
        QCOMPARE(termora::testing::DictionaryControls(window.dictionaryPage()).Find->text(), QString("27041995"));
        QCOMPARE(ui.PageControl1->currentWidget(), ui.CountrySht);
    }

    void furtherWindowsShareTheDictionaryAndOutliveNothing() {
        // Built on the heap so it can be deleted after its further window has been removed,
        // checking the order of the two deletions.
        auto* first = new TSAFrm;
        first->show();
        QTest::mouseDClick(FrameControls(*first).Icon, Qt::LeftButton);
        auto windows = first->findChildren<TSAFrm*>();
        QCOMPARE(windows.size(), 1);
        TSAFrm* further = windows.first();
        QVERIFY(further->isVisible());

        // Both search the one store; closing the further window frees nothing the first uses.
        further->close();
        // The closed further window is deleted only by posted DeferredDelete events, so they are
        // flushed before the first window searches.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& page = first->dictionaryPage();
        page.setSearchText("ram");
        // The search runs through the same entry point as its button, and the events that fill the
        // list are processed before rows are counted.
        page.CariClick();
        QCoreApplication::processEvents();
        QVERIFY(page.resultList().rowCount() > 0);
        delete first;
    }

    void versionLabelOpensTheProgramFolder() {
        // The recorder keeps each link the window asks to open, so nothing is launched during the
        // test.
        termora::testing::LinkRecorder links;
        TSAFrm window;
        // The window is never shown; the double click is sent straight to the label.
        QTest::mouseDClick(FrameControls(window).lu, Qt::LeftButton);
        QCOMPARE(links.opened, QStringList{termora::paths::programDir()});
        QTest::mouseClick(FrameControls(window).btnHome, Qt::LeftButton);
        // A second link for the home button, an https address, after the program folder.
        QCOMPARE(links.opened.size(), 2);
        QVERIFY(links.opened[1].startsWith("https://"));
    }

    void statusBarRefreshes() {
        TSAFrm window;
        const FrameControls ui(window);
        // Before the first tick, the uptime panel shows only a dash.
        QCOMPARE(ui.SBPanel2->text(), QString("System Uptime : -"));
        // The tick handler is called directly rather than waiting for the timer, and it fills all
        // three panels.
        window.Timer1Timer();
        QVERIFY(ui.SBPanel0->text().startsWith("Memory Usage : "));
        QVERIFY(ui.SBPanel1->text().startsWith("Power : "));
        QVERIFY(ui.SBPanel2->text().contains(" Day(s) "));
    }

    void errorsReachTheErrorReport() {
        termora::testing::DialogScript dialogs;
        FailingHandler handler;
        QEvent event(QEvent::User);
        // The exception leaves the handler through sendEvent; the test expects it to end as
        // exactly one Error message with the same text.
        QCoreApplication::sendEvent(&handler, &event);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QString("Cannot open file \"x\". No such file or directory"));
        QCOMPARE(dialogs.messages[0].kind, termora::Dialogs::Kind::Error);
    }
};

int main(int argc, char** argv) {
    // main builds TermoraApplication itself instead of using QTEST_MAIN's application, so events
    // in these tests pass through the program's own application object, which the error test
    // relies on.
    termora::TermoraApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
