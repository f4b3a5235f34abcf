// The main window on the screen it is given (the screens of ctest's runs
// of this test: high resolution at scale 2, by a scale factor or by dots
// per inch; 1024 x 768 and 800 x 600; a window manager with a panel): it
// fits the free area and stands centred in it, its layout keeps its
// proportions without being scaled twice, the column number still means
// that many columns, and its pictures are drawn at the screen's pixels.

#include "app/TSAFrm.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/ItemViewInput.h"
#include "controls/TResizeKit.h"
#include "platform/Registry.h"
#include "views/DictionaryPage.h"

#include <QAbstractButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using termora::TSAFrm;
using termora::testing::child;

namespace {

// The main window's design: its outer size and its client size.
constexpr QSize kOuter(761, 661);
constexpr QSize kClient(745, 623);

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
        const QRect free = m_window->screen()->availableGeometry();
        const QSize outer = kOuter.boundedTo(free.size());
        // A window manager frames the window after it is shown: it settles then.
        QTRY_COMPARE(m_window->frameGeometry().size(), outer);
        const QRect frame = m_window->frameGeometry();
        QVERIFY2(
            free.contains(frame),
            qPrintable(
                QString("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QVERIFY(qAbs(frame.center().x() - free.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - free.center().y()) <= 1);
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
        // The emoticon list's pictures too.
        const auto* emoticons = child<QTableWidget>(*m_window, "lstFE");
        const QPixmap smile = emoticons->item(0, 0)->icon().pixmap(emoticons->iconSize(), ratio);
        QCOMPARE(smile.size(), emoticons->iconSize() * ratio);
        const QLabel* icon = child<QLabel>(*m_window, "Icon");
        QVERIFY(icon->pixmap().width() >= icon->width() * ratio);
        QVERIFY(icon->pixmap().height() >= icon->height() * ratio);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
