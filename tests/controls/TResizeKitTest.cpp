// The form scaling kit on a small window of its own, on the offscreen
// platform with a screen given by the test.

#include "controls/TResizeKit.h"
#include "platform/UserError.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using namespace termora;

namespace {

// 400 x 300 client: a header strip at the corner, a caption that follows the
// window's font, a button with its own font, a list, a tab page with an
// edit field and a small frame.
class SampleWindow : public QWidget {
public:
    // The window's own font is set to 8 points, so a half-size pass gives the whole size 4 and a
    // pass at scale 2 gives 16; children without a font of their own follow it.
    explicit SampleWindow(Qt::WindowFlags flags = {}) : QWidget(nullptr, flags) {
        setObjectName("SampleFrm");
        QFont font = this->font();
        font.setPointSize(8);
        setFont(font);
        resize(400, 300);

        // Every control gets a name and design bounds through place(); the header's 0 left and top
        // let the tests check that a pass moves 0 to 1.
        header = place(new QFrame(this), "Header", {0, 0, 400, 40});
        caption = place(new QLabel("Termora", header), "Caption", {10, 10, 120, 20});
        go = place(new QPushButton("Go", this), "Go", {300, 260, 80, 24});
        QFont bold = go->font();
        bold.setPointSize(10);
        bold.setBold(true);
        // The button has a bold font of its own at 10, so its scaling is checked apart from the
        // window's font: it is truncated where the window's is rounded.
        go->setFont(bold);
        list = place(new QListWidget(this), "List", {10, 50, 180, 200});
        list->addItems({"ASAP", "FYI", "RAM"});
        pages = place(new QTabWidget(this), "Pages", {200, 50, 190, 200});
        // The tab page has no parent until addTab, which gives it to the tab widget; the tests
        // check that the tab widget, not the pass, places the page.
        auto* page = new QWidget;
        page->setObjectName("Page1");
        pages->addTab(page, "One");
        edit = place(new QLineEdit(page), "Edit", {10, 10, 100, 22});
        corner = place(new QFrame(this), "Corner", {350, 10, 40, 20});
        corner->setFrameShape(QFrame::Box);
        notice = place(new QLabel("Free dictionary", this), "Notice", {10, 260, 200, 20});
        // Giving the label a style sheet makes Qt give it the application's font, not the
        // window's.
        notice->setStyleSheet("color: navy;");
    }

    // Sets the name and design bounds and returns the same pointer with its own type, so the
    // constructor can keep typed fields in one line.
    template <class W>
    W* place(W* widget, const char* name, QRect bounds) {
        widget->setObjectName(name);
        widget->setGeometry(bounds);
        return widget;
    }

    QFrame* header;
    QLabel* caption;
    QPushButton* go;
    QListWidget* list;
    QTabWidget* pages;
    QLineEdit* edit;
    QFrame* corner;
    QLabel* notice;
};

// 1024 x 768 with a 40 pixel panel at the bottom.
TResizeKit::Screen panelScreen(const QWidget&) { return {{0, 0, 1024, 768}, {0, 0, 1024, 728}, {96, 96}}; }

// The frame the offscreen platform draws around windows.
QSize frameOf(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

}  // namespace

class TResizeKitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleWindow> window;
    TResizeKit* kit = nullptr;

    // Makes the window and its kit but does not show them, so a test can set the kit's properties
    // before the first show. The fixed screen source keeps placement in the 1024 x 728 free area,
    // whatever screen the platform has.
    void showSample(Qt::WindowFlags flags = {}) {
        window = std::make_unique<SampleWindow>(flags);
        kit = new TResizeKit(window.get());
        kit->setScreenSource(panelScreen);
    }

private slots:
    void cleanup() {
        // The test never deletes the kit; the pointer is cleared so that the next test's
        // showSample starts without a stale one.
        kit = nullptr;
        window.reset();
    }

    // Each row gives a client size, a control's name, the bounds it should take and its point
    // size, all worked from the design at 400 x 300.
    void scalingPassFollowsTheClientSize_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("pointSize");
        // Double width: widths and left positions double, fonts stay.
        QTest::newRow("caption, double width") << QSize(800, 300) << "Caption" << QRect(20, 10, 240, 20) << 8;
        // At 800 x 300 the factors are 2 across and 1 down: the button's x goes from 300 to 600
        // and its width from 80 to 160, while y, height and font keep their design values.
        QTest::newRow("button, double width") << QSize(800, 300) << "Go" << QRect(600, 260, 160, 24) << 10;
        // The header spans the full 800 width, and its 0 left and top come out as 1.
        QTest::newRow("header at the corner") << QSize(800, 300) << "Header" << QRect(1, 1, 800, 40) << 8;
        QTest::newRow("tab page content") << QSize(800, 300) << "Edit" << QRect(20, 10, 200, 22) << 8;
        QTest::newRow("tab widget") << QSize(800, 300) << "Pages" << QRect(400, 50, 380, 200) << 8;
        // Half size: fonts scale, the window's rounded, own fonts truncated.
        QTest::newRow("caption, half size") << QSize(200, 150) << "Caption" << QRect(5, 5, 60, 10) << 4;
        // At 200 x 150 both factors are 0.5: 10 points times 0.5 gives 5 for the button, and 8
        // times 0.5 gives 4 for the caption, which follows the window.
        QTest::newRow("button, half size") << QSize(200, 150) << "Go" << QRect(150, 130, 40, 12) << 5;
        // At 600 x 330 the factors are 1.5 and 1.1. The font takes the smaller one: 10 times 1.1
        // is 11. The height, 24 times 1.1 = 26.4, becomes 26.
        QTest::newRow("button, wider and lower") << QSize(600, 330) << "Go" << QRect(450, 286, 120, 26) << 11;
        // Back at the design size: the reference bounds, 0 becoming 1.
        QTest::newRow("caption, design size") << QSize(400, 300) << "Caption" << QRect(10, 10, 120, 20) << 8;
        QTest::newRow("header, design size") << QSize(400, 300) << "Header" << QRect(1, 1, 400, 40) << 8;
    }
    void scalingPassFollowsTheClientSize() {
        QFETCH(QSize, client);
        QFETCH(QString, control);
        QFETCH(QRect, bounds);
        QFETCH(int, pointSize);
        showSample();
        window->show();
        // The window is resized to 800 x 600 first, so that the rows at 400 x 300 still get a
        // resize and a pass. Resizing a widget to the size it already has sends no resize event.
        window->resize(800, 600);
        window->resize(client);
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), bounds);
        QCOMPARE(widget->font().pointSize(), pointSize);
        // The font's weight is kept through every pass; only its size changes.
        QCOMPARE(window->go->font().bold(), true);
    }

    void styledControlScalesItsFont() {
        // Qt gives a control with a style sheet the application's font, not
        // its parent's: the kit scales it as a font of its own.
        showSample();
        window->show();
        const int designSize = window->notice->font().pointSize();
        window->resize(800, 600);
        // At 800 x 600 the font factor is 2, so the styled label's size doubles, as if the font
        // were its own.
        QCOMPARE(window->notice->font().pointSize(), 2 * designSize);
        window->resize(400, 300);
        QCOMPARE(window->notice->font().pointSize(), designSize);
    }

    void compositeControlsKeepTheirInnerLayout() {
        showSample();
        window->show();
        window->resize(800, 600);
        // The list's design bounds, (10, 50, 180, 200), doubled at 800 x 600.
        QCOMPARE(window->list->geometry(), QRect(20, 100, 360, 400));
        // The list places its own viewport and scroll bars.
        QWidget* viewport = window->list->viewport();
        QVERIFY(window->list->rect().contains(viewport->geometry()));
        // The list grew from 180 to 360 and laid out its own viewport inside that, so the pass did
        // not set the viewport from design bounds.
        QVERIFY(viewport->width() > 300);
        QCOMPARE(window->pages->currentWidget()->objectName(), QString("Page1"));
        QVERIFY(window->pages->rect().contains(window->pages->currentWidget()->geometry()));
    }

    void exitResizeReportsTheFactorsAndMinimizingRunsNoPass() {
        showSample();
        QSignalSpy passes(kit, &TResizeKit::exitResize);
        window->show();
        // Drops the passes run by the first show, so only the resize is counted.
        passes.clear();
        window->resize(800, 150);
        QCOMPARE(passes.count(), 1);
        // The signal's second and third arguments are the two factors, 800/400 = 2 and 150/300 =
        // 0.5. The font scale takes the smaller one, 0.5.
        QCOMPARE(passes.at(0).at(1).toDouble(), 2.0);
        QCOMPARE(passes.at(0).at(2).toDouble(), 0.5);
        QCOMPARE(kit->fontScale(), 0.5);

        window->setWindowState(Qt::WindowMinimized);
        passes.clear();
        window->resize(400, 300);
        QCOMPARE(passes.count(), 0);
        // While the window is minimized, go keeps the bounds from 800 x 150: (300·2, 260·0.5,
        // 80·2, 24·0.5).
        QCOMPARE(window->go->geometry(), QRect(600, 130, 160, 12));
        window->setWindowState(Qt::WindowNoState);
        // The restore is not immediate, so the test waits for a pass before it checks that the
        // design bounds come back.
        QTRY_VERIFY(passes.count() > 0);
        QCOMPARE(window->go->geometry(), QRect(300, 260, 80, 24));
    }

    void firstShowPlacesTheWindowInTheFreeArea_data() {
        QTest::addColumn<int>("pos");
        QTest::addColumn<QSize>("formSize");
        QTest::addColumn<QRect>("outer");
        // The free area is 1024 x 728. Centred, x = (1024 − 761) / 2 = 131.5 and y = (728 − 661) /
        // 2 = 33.5, both truncated to 131 and 33.
        QTest::newRow("middle centre") << int(TResizeFormPos::rpMiddleCenter) << QSize(761, 661)
                                       << QRect(131, 33, 761, 661);
        // Bottom right: 1024 − 761 = 263 and 728 − 661 = 67.
        QTest::newRow("bottom right") << int(TResizeFormPos::rpBottomRight) << QSize(761, 661)
                                      << QRect(263, 67, 761, 661);
        QTest::newRow("larger than the free area")
            << int(TResizeFormPos::rpTopLeft) << QSize(1100, 800) << QRect(0, 0, 1024, 728);
    }
    void firstShowPlacesTheWindowInTheFreeArea() {
        QFETCH(int, pos);
        QFETCH(QSize, formSize);
        QFETCH(QRect, outer);
        showSample();
        kit->setFormPos(TResizeFormPos(pos));
        kit->setFormWidth(formSize.width());
        kit->setFormHeight(formSize.height());
        // The window is moved away first, so the position checked is the one the kit sets on first
        // show.
        window->move(500, 400);
        window->show();
        QCOMPARE(window->frameGeometry(), outer);
    }

    void ownSizeGrowsByOnePixelAtFirstShow() {
        showSample();
        kit->setFormPos(TResizeFormPos::rpTopCenter);
        window->show();
        // The client goes from 400 x 300 to 401 x 301, and the frame the platform draws is added
        // to give the outer size.
        const QSize outer = QSize(401, 301) + frameOf(*window);
        QCOMPARE(window->frameGeometry(), QRect(QPoint((1024 - outer.width()) / 2, 0), outer));
        QVERIFY(kit->resized());
    }

    void formPosChangedAfterShowPlacesAtOnce() {
        showSample();
        window->show();
        const QSize outer = window->frameGeometry().size();
        kit->setFormPos(TResizeFormPos::rpBottomRight);
        // Setting the form position while the window is shown moves it at once, keeping its outer
        // size.
        QCOMPARE(window->frameGeometry(), QRect(QPoint(1024 - outer.width(), 728 - outer.height()), outer));
    }

    void rejectedSettingKeepsTheOldValue() {
        showSample();
        kit->setFormWidth(761);
        kit->setFormMinWidth(550);
        try {
            kit->setFormMinWidth(800);
            QFAIL("accepted");
        } catch (const UserError& error) {
            // The rejected setter throws UserError, and the minimum width stays at 550.
            QCOMPARE(error.text(), QString("Set this value equal to or less than the FormWidth"));
        }
        QCOMPARE(kit->formMinWidth(), 550);
    }

    void sizableWindowKeepsItsLimits() {
        showSample();
        kit->setFormMinWidth(350);
        kit->setFormMinHeight(250);
        window->show();
        const QSize frame = frameOf(*window);
        // The limits are set on the client, so the frame is taken from the minimum outer size and
        // from the free area.
        QCOMPARE(window->minimumSize(), QSize(350, 250) - frame);
        QCOMPARE(window->maximumSize(), QSize(1024, 728) - frame);

        // A window manager that ignores the limits: the kit moves the right
        // and bottom edges back out.
        const QRect before = window->frameGeometry();
        // Setting the platform window's geometry goes past the widget's minimum size, like a
        // window manager that ignores it. Width 200 is below the minimum of 350; height 290 is
        // above 250.
        window->windowHandle()->setGeometry(QRect(window->geometry().topLeft() + QPoint(100, 0), QSize(200, 290)));
        // Only the width is put back, to 350; the 290 height is kept, and the left edge keeps the
        // 100-pixel move.
        QTRY_COMPARE(window->frameGeometry().size(), QSize(350, 290 + frame.height()));
        QCOMPARE(window->frameGeometry().left(), before.left() + 100);

        kit->setEnabled(false);
        // Turning the kit off removes both limits.
        QCOMPARE(window->minimumSize(), QSize(0, 0));
        QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void fixedSizeWindowTakesTheFirstShowSizeAndStaysFixed() {
        // The flags give the window no maximize button, and setFixedSize makes its minimum equal
        // its maximum.
        showSample(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
        window->setFixedSize(window->size());
        kit->setFormWidth(500);
        kit->setFormHeight(400);
        kit->setFormMinWidth(350);
        kit->setFormMinHeight(250);
        window->show();
        // The fixed window still takes the form's 500 x 400 as its outer size at first show.
        QCOMPARE(window->frameGeometry().size(), QSize(500, 400));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // The controls are scaled to the client width the fixed size leaves.
        QCOMPARE(window->go->geometry().left(), qRound(300.0 * window->width() / 400));
    }

    void controlAddedAtRunTimeIsNamedAndTracked() {
        showSample();
        window->show();
        window->resize(800, 300);
        // These labels are added at 800 x 300, where the factor across is 2.
        auto* added = new QLabel(window.get());
        added->setGeometry(30, 30, 40, 10);
        auto* named = new QLabel("named", window.get());
        named->setObjectName("Named");
        named->setGeometry(60, 30, 40, 10);
        added->show();
        named->show();
        window->resize(400, 300);
        // The label with no name is given the kit's own name; the named one keeps its name.
        QCOMPARE(added->objectName(), QString("RKitAdd0001"));
        QCOMPARE(named->objectName(), QString("Named"));
        // Bounds set at scale 2 are taken as scaled: 30 and 40 across become the design values 15
        // and 20, which the pass at 400 x 300 gives back.
        QCOMPARE(added->geometry(), QRect(15, 30, 20, 10));
        QCOMPARE(named->geometry(), QRect(30, 30, 20, 10));
        delete named;
        window->resize(800, 300);
        // A tracked control that was deleted does not stop the next pass, and the other label
        // doubles again.
        QCOMPARE(added->geometry(), QRect(30, 30, 40, 10));
    }

    void controlsMadeAfterLoadingAreTakenAtTheirDesignBounds() {
        // A page built when it is first shown, in a window scaled to twice
        // its design size: its controls take the window's present scale.
        showSample();
        window->show();
        window->resize(800, 600);
        // The page and field are made while the window is at scale 2.
        auto* page = window->place(new QWidget(window->pages->widget(0)), "LatePage", {0, 0, 180, 150});
        auto* field = window->place(new QLineEdit(page), "LateField", {10, 10, 100, 22});
        QFont own = field->font();
        own.setPointSize(10);
        field->setFont(own);
        page->show();
        // Takes the bounds and own font these controls have now as their design values and applies
        // the present scale: (10, 10, 100, 22) becomes (20, 20, 200, 44), and 10 points becomes
        // 20.
        kit->takeDesignedControls();
        QCOMPARE(field->geometry(), QRect(20, 20, 200, 44));
        QCOMPARE(field->font().pointSize(), 20);
        window->resize(400, 300);
        QCOMPARE(field->geometry(), QRect(10, 10, 100, 22));
        QCOMPARE(field->font().pointSize(), 10);
    }

    void excludedNamesAreLeftAlone() {
        showSample();
        // Names are compared without regard to case ("corner" against "Corner"), and the empty
        // entry between the two semicolons matches no control.
        kit->setNoResizeCtl("corner;;List");
        kit->setNoResizeFntCtl("sampleFRM;Go");
        window->show();
        window->resize(200, 150);
        QCOMPARE(window->corner->geometry(), QRect(350, 10, 40, 20));
        QCOMPARE(window->list->geometry(), QRect(10, 50, 180, 200));
        // The caption is not excluded, so its bounds are still halved.
        QCOMPARE(window->caption->geometry(), QRect(5, 5, 60, 10));
        QCOMPARE(window->font().pointSize(), 8);
        // Excluding the window's font also leaves the caption, which follows that font, at 8.
        QCOMPARE(window->caption->font().pointSize(), 8);
        QCOMPARE(window->go->font().pointSize(), 10);
    }

    void fontSwitchedToItsOwnTakesItsSizeAsScaled() {
        showSample();
        window->show();
        window->resize(800, 600);  // font scale 2: the caption follows the window at 16
        QFont own = window->caption->font();
        own.setPointSize(20);
        // The font set at scale 2 is taken as scaled, so its design size is 20 / 2 = 10, which the
        // pass at 400 x 300 gives.
        window->caption->setFont(own);
        window->resize(400, 300);
        QCOMPARE(window->caption->font().pointSize(), 10);
        // A default QFont makes the caption follow the window's font again, so at scale 2 it
        // becomes 8·2 = 16.
        window->caption->setFont(QFont());  // back to the window's font
        window->resize(800, 600);
        QCOMPARE(window->caption->font().pointSize(), 16);
    }

    void loadCompensatesTheResolution() {
        showSample();
        kit->setScreenSource([](const QWidget&) {
            return TResizeKit::Screen{{0, 0, 1024, 768}, {0, 0, 1024, 768}, {120, 120}};
        });
        // load() scales the design from 96 to 120 dots per inch, a factor of 1.25 before any show:
        // (300, 260, 80, 24) becomes (375, 325, 100, 30).
        kit->load();
        QCOMPARE(window->go->geometry(), QRect(375, 325, 100, 30));
        QCOMPARE(window->go->font().pointSize(), 10);  // Qt draws points at the screen's resolution itself
        // The window designed at 400 x 300 and 96 dpi is in proportion at 500 x 375.
        window->show();
        window->resize(500, 375);
        QCOMPARE(window->go->geometry(), QRect(375, 325, 100, 30));
        // 500 x 375 is 400 x 300 times 1.25, so the pass at that size finds a factor of 1 against
        // the adjusted design.
        QCOMPARE(kit->xScale(), 1.0);
    }

    void atTwiceTheResolutionTheWindowOpensTwiceAsLarge() {
        // Qt not scaling by device pixels reports the screen's 192 dots per
        // inch: the outer size, set in pixels at 96, grows with the controls,
        // and the fonts keep their points, which Qt draws at 192 already.
        showSample();
        kit->setScreenSource([](const QWidget&) {
            // The screen has twice the design's 96 dots per inch and no panel.
            return TResizeKit::Screen{{0, 0, 2048, 1536}, {0, 0, 2048, 1536}, {192, 192}};
        });
        kit->setFormWidth(420);
        kit->setFormHeight(330);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The form's 420 x 330 outer size is doubled by the screen's resolution.
        QCOMPARE(window->frameGeometry().size(), QSize(840, 660));
        const QSize client = window->size();
        // The reported factor is the client width over 400, times 96/192 = 0.5.
        QCOMPARE(kit->xScale(), client.width() / 400.0 * 0.5);
        QVERIFY(qAbs(window->go->x() - 300.0 * client.width() / 400) <= 1);
        QVERIFY(qAbs(window->go->width() - 80.0 * client.width() / 400) <= 1);
        QCOMPARE(window->go->font().pointSize(), 10);
    }

    void windowWithoutDesignSizeStaysUnscaled() {
        showSample();
        // The design given here has 0 as its first field, and the kit then leaves the window
        // unscaled.
        kit->setDesign({0, 300, 96, 96});
        window->show();
        window->resize(800, 600);
        QCOMPARE(window->go->geometry(), QRect(300, 260, 80, 24));
        // The header keeps its 0 left and top as well, since no pass runs.
        QCOMPARE(window->header->geometry(), QRect(0, 0, 400, 40));
    }

    void disabledKitLeavesTheLayout() {
        showSample();
        window->show();
        window->resize(400, 300);
        // While the kit is off, the resize to 800 x 600 runs no pass.
        kit->setEnabled(false);
        window->resize(800, 600);
        QCOMPARE(window->go->geometry(), QRect(300, 260, 80, 24));
        kit->setEnabled(true);
        window->resize(800, 300);
        // Turned back on, the next resize scales from the design again: the button's x and width
        // double at 800 x 300, and its y and height stay.
        QCOMPARE(window->go->geometry(), QRect(600, 260, 160, 24));
    }
};

QTEST_MAIN(TResizeKitTest)
#include "TResizeKitTest.moc"
