// The emoticon page: its rows and the pictures it shows, copying the first shortcut.

#include "common/ItemViewInput.h"
#include "reference/EmoticonList.h"
#include "reference/EmoticonPage.h"

#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace termora;
using namespace termora::reference;
using termora::testing::clickRow;
using termora::testing::drawnHighlighted;
using termora::testing::onScreen;

class EmoticonPageTest : public QObject {
    Q_OBJECT

    static int rowNamed(const QTableWidget& list, const QString& name) {
        const auto found = list.findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.first()->row();
    }

private slots:
    void listsEveryEmoticonWithPictureAndShortcuts() {
        EmoticonPage page;
        auto* list = page.findChild<QTableWidget*>("lstFE");
        // There is one row for each entry of kEmoticons, in the list's order, and there are six
        // columns: the name with its picture, then five shortcuts.
        QCOMPARE(list->rowCount(), 28);
        QCOMPARE(list->columnCount(), 6);
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QString("Emoticons + Name"));
        QCOMPARE(list->horizontalHeaderItem(5)->text(), QString("Shortcut 5"));
        for (int row = 0; row < 28; ++row) {
            const Emoticon& emoticon = kEmoticons[std::size_t(row)];
            QCOMPARE(list->item(row, 0)->text(), QString::fromUtf8(emoticon.name.data(), qsizetype(emoticon.name.size())));
            QVERIFY(!list->item(row, 0)->icon().isNull());
            // A shortcut the entry lacks may leave its cell without an item. Such a cell is
            // compared as an empty string.
            for (std::size_t i = 0; i < 5; ++i) {
                const QTableWidgetItem* item = list->item(row, 1 + int(i));
                QCOMPARE(item ? item->text() : QString(),
                         QString::fromUtf8(emoticon.shortcuts[i].data(), qsizetype(emoticon.shortcuts[i].size())));
            }
        }
        // The backslash in this shortcut must show as written, not be swallowed as an escape.
        QCOMPARE(list->item(16, 3)->text(), QString(":\\"));
    }

    void everyRowShowsItsOwnPicture() {
        // Each row, scrolled into view, shows a picture at the left of its
        // name: at least 40 of its pixels stand out from the row's
        // background, and no two rows show the same picture.
        EmoticonPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* list = page.findChild<QTableWidget*>("lstFE");
        // The strip examined is as tall as the icon, plus 8 pixels of width.
        const int side = list->iconSize().height();
        QList<QImage> pictures;
        for (int row = 0; row < list->rowCount(); ++row) {
            const char* name = kEmoticons[std::size_t(row)].name.data();
            list->scrollToItem(list->item(row, 0));
            const QRect cell = list->visualItemRect(list->item(row, 0));
            const QImage viewport = onScreen(*list->viewport());
            // ratio converts widget coordinates to pixels of the screen grab. On a display with a
            // ratio of 2, every point and size is doubled.
            const qreal ratio = viewport.width() / qreal(list->viewport()->width());
            // The background is sampled near the cell's right edge, halfway down, which is away
            // from the picture.
            const QColor background = viewport.pixelColor(QPoint(cell.right() - 2, cell.center().y()) * ratio);
            const QRect left(cell.topLeft(), QSize(side + 8, cell.height()));
            const QImage picture = viewport.copy(QRect(left.topLeft() * ratio, left.size() * ratio));
            int standingOut = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // A pixel counts as standing out when any colour channel differs from the
                    // background by more than 60.
                    standingOut += std::max({std::abs(pixel.red() - background.red()),
                                             std::abs(pixel.green() - background.green()),
                                             std::abs(pixel.blue() - background.blue())}) > 60;
                }
            // The threshold grows with the square of the ratio, because area does. At a ratio of
            // 2, that is 160 pixels.
            QVERIFY2(standingOut >= 40 * ratio * ratio, qPrintable(QString("%1: %2").arg(name).arg(standingOut)));
            // Every earlier row's picture is compared, so any repeat fails, not just a repeat of
            // the row just above.
            for (const QImage& other : pictures) QVERIFY2(picture != other, name);
            pictures.append(picture);
        }
    }

    void copyingPutsTheFirstShortcutOnTheClipboard_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("copied");
        // With nothing selected, copying must leave the clipboard text set before the click.
        QTest::newRow("no selection keeps the clipboard") << QString() << false << "kept";
        QTest::newRow("Smile: the first of four") << "Smile" << false << ":-)";
        QTest::newRow("Unsure: a backslash shortcut row") << "Unsure" << false << ":/";
        QTest::newRow("double-click on Heart") << "Heart" << true << "<3";
        QTest::newRow("double-click on Penguin") << "Penguin" << true << "<(\")";
    }
    void copyingPutsTheFirstShortcutOnTheClipboard() {
        QFETCH(QString, name);
        QFETCH(bool, doubleClick);
        QFETCH(QString, copied);
        EmoticonPage page;
        page.show();
        page.activateWindow();
        // The window must be active before the test goes on, or the clicks and the clipboard check
        // would not reach it.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        auto* list = page.findChild<QTableWidget*>("lstFE");
        // A known text is set first, so the no-selection row can tell that nothing was copied.
        QGuiApplication::clipboard()->setText("kept");
        if (!name.isEmpty()) clickRow(*list, rowNamed(*list, name));
        if (doubleClick) {
            // The double-click lands on the centre of the row that clickRow made current.
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->currentItem()).center());
        } else {
            // The copy is done through the page's button named Button4.
            QTest::mouseClick(page.findChild<QPushButton*>("Button4"), Qt::LeftButton);
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // The selected row stays highlighted after the focus has moved to the button.
        if (!name.isEmpty()) QVERIFY(drawnHighlighted(*list, list->currentIndex()));
    }

    void selectingARowLeavesTheHeaderAsDrawn() {
        EmoticonPage page;
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        auto* list = page.findChild<QTableWidget*>("lstFE");
        const QImage before = onScreen(*list->horizontalHeader());
        // The header image must stay the same pixel for pixel after a row is chosen.
        clickRow(*list, rowNamed(*list, "Tongue"));  // five shortcuts: every header column
        QCOMPARE(onScreen(*list->horizontalHeader()), before);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(EmoticonPageTest)
#include "EmoticonPageTest.moc"
