// The main window on the screen it is given (the screens of ctest's runs
// of this test: high resolution at scale 2, by a scale factor or by dots
// per inch; 150 %; 1024 x 768 and 800 x 600; a window manager with a panel):
// it fits the free area and stands centred in it, and so does every further
// window, its layout keeps its proportions without being scaled twice, the
// column number still means that many columns, the frames of its lists keep
// every border, and its pictures are drawn at the screen's pixels.

#include "app/TSAFrm.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/ItemViewInput.h"
#include "common/OnScreen.h"
#include "controls/TResizeKit.h"
#include "platform/Registry.h"
#include "views/DictionaryPage.h"

#include <QAbstractButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using termora::TSAFrm;
using termora::testing::child;

namespace {

// The main window's design: its outer size and its client size.
constexpr QSize kOuter(761, 661);
constexpr QSize kClient(745, 623);

QString describe(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The window at its outer size, inside the free area and centred in it.
bool placedInTheMiddle(const QWidget& window) {
    const QRect free = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    return frame.size() == kOuter.boundedTo(free.size()) && free.contains(frame) &&
           qAbs(frame.center().x() - free.center().x()) <= 1 && qAbs(frame.center().y() - free.center().y()) <= 1;
}

// Of the pixels along an edge of the image, the share that stands out from
// the colour most of it has: a frame's border line.
double borderShare(const QImage& image, bool bottom) {
    const QColor inside = termora::testing::mostCommonColour(image);
    const int length = bottom ? image.width() : image.height();
    int drawn = 0;
    // The edge's last two rows or columns: a device pixel more or less, as
    // the window's pixels are cut out at the widget's place.
    for (int i = length / 10; i < length - length / 10; ++i) {
        bool line = false;
        for (int from = 1; from <= 2; ++from) {
            const QColor edge =
                bottom ? image.pixelColor(i, image.height() - from) : image.pixelColor(image.width() - from, i);
            line = line || qAbs(qGray(edge.rgb()) - qGray(inside.rgb())) > 24;
        }
        drawn += line;
    }
    return double(drawn) / (length - 2 * (length / 10));
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSAFrm> m_window;

private slots:
    void initTestCase() {
        termora::registry::WriteUserRegString("Software\\Velmont\\Support", "16", "0");
        m_window = std::make_unique<TSAFrm>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QScreen* screen = m_window->screen();
        qInfo("screen %dx%d, free %dx%d at %d,%d, %g device pixels a pixel", screen->geometry().width(),
              screen->geometry().height(), screen->availableGeometry().width(), screen->availableGeometry().height(),
              screen->availableGeometry().x(), screen->availableGeometry().y(), screen->devicePixelRatio());
    }
    void cleanupTestCase() { m_window.reset(); }

    void theWindowFitsTheFreeAreaCentred() {
        // A window manager frames the window after it is shown: it settles then.
        QTRY_VERIFY2(placedInTheMiddle(*m_window), qPrintable("frame " + describe(m_window->frameGeometry())));
    }

    void everyFurtherWindowIsPlacedAlike() {
        // Framed a little later or sooner each time: every one settles in
        // the middle at its size (the window manager's run starts termora
        // itself again and again besides).
        for (int n = 0; n < 8; ++n) {
            TSAFrm further;
            further.show();
            QVERIFY(QTest::qWaitForWindowExposed(&further));
            QTRY_VERIFY2(placedInTheMiddle(further),
                         qPrintable(QString("window %1: frame %2").arg(n).arg(describe(further.frameGeometry()))));
        }
    }

    void theListsKeepEveryBorder() {
        // At 150 % Qt leaves out a frame line that begins at a half device
        // pixel; the lists and the expansion view keep theirs.
        if (QGuiApplication::platformName() == QLatin1String("offscreen") && m_window->devicePixelRatio() != 1.0)
            QSKIP("the offscreen platform does not read a scaled window back at its pixels");
        for (const char* name : {"SAL", "Kep"}) {
            QWidget* control = child<QWidget>(*m_window, name);
            const QImage shown = termora::testing::onScreen(*control);
            QVERIFY2(borderShare(shown, true) > 0.9, qPrintable(QString("%1: bottom border").arg(name)));
            QVERIFY2(borderShare(shown, false) > 0.9, qPrintable(QString("%1: right border").arg(name)));
        }
    }

    void theLayoutIsInProportionOnce() {
        // Qt draws a logical pixel with as many device pixels as the screen
        // needs; the kit scales only by the client size against the design.
        const auto* kit = m_window->findChild<termora::TResizeKit*>("ResizeKit1");
        QVERIFY(kit != nullptr);
        const QSize client = m_window->size();
        QCOMPARE(kit->xScale(), double(client.width()) / kClient.width());
        QCOMPARE(kit->yScale(), double(client.height()) / kClient.height());
        // The page container, designed at 169, 61 with 576 x 541.
        const QWidget* pages = child<QWidget>(*m_window, "Panel1");
        QVERIFY(qAbs(pages->x() - 169 * kit->xScale()) <= 1);
        QVERIFY(qAbs(pages->width() - 576 * kit->xScale()) <= 1);
        QVERIFY(pages->geometry().right() < client.width());
        QVERIFY(pages->geometry().bottom() < client.height());
    }

    void theColumnNumberMeansColumns() {
        const termora::testing::DictionaryControls page(m_window->dictionaryPage());
        termora::testing::typeSearch(page, "a", page.m2);
        QVERIFY(page.SAL->model()->rowCount() > 100);
        QCOMPARE(termora::testing::columnsInView(*page.SAL), 4);
        QTest::mouseClick(page.K->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::keyClick(page.K, Qt::Key_Down);
        QCOMPARE(termora::testing::columnsInView(*page.SAL), 3);
    }

    void picturesAreDrawnAtTheScreensPixels() {
        const qreal ratio = m_window->devicePixelRatio();
        for (const char* name : {"btnHome", "btnAbout", "btnUpdate", "btnDonate", "spdFreeware", "SpeedButton1",
                                 "SpeedButton6", "sbMore"}) {
            const auto* button = child<QToolButton>(*m_window, name);
            const QPixmap pixmap = button->icon().pixmap(button->iconSize(), ratio);
            QCOMPARE(pixmap.size(), button->iconSize() * ratio);
        }
        // The emoticon list's pictures too, on its tab of the EXTRAS pages.
        termora::testing::click(*m_window, "SpeedButton2");
        const auto* pages = child<QTabWidget>(*m_window, "PageControl1");
        QTabBar* tabs = pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pages->indexOf(child<QWidget>(*m_window, "FBSht"))).center());
        const auto* emoticons = child<QTableWidget>(*m_window, "lstFE");
        QVERIFY(emoticons->isVisible());
        const QPixmap smile = emoticons->item(0, 0)->icon().pixmap(emoticons->iconSize(), ratio);
        QCOMPARE(smile.size(), emoticons->iconSize() * ratio);
        termora::testing::click(*m_window, "spdFreeware");
        const QLabel* icon = child<QLabel>(*m_window, "Icon");
        QVERIFY(icon->pixmap().width() >= icon->width() * ratio);
        QVERIFY(icon->pixmap().height() >= icon->height() * ratio);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
