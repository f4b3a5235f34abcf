// A meaning far longer than a view can lay out at once (a shared glossary
// that repeats a key over many lines of a blob without blanks): the window
// stays responsive, the views show its beginning and say that it was cut,
// and Copy to Clipboard still copies all of it.

#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/FixtureStore.h"
#include "common/HangGuard.h"
#include "common/TestFiles.h"
#include "platform/UserDataFolder.h"
#include "store/DictionarySource.h"
#include "views/DictionaryPage.h"
#include "views/DictionaryText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using termora::DictionaryPage;
using termora::DictionarySource;
using termora::testing::DictionaryControls;

namespace {

// A hundred lines of the key BLOBS, each a meaning of 10 000 characters
// without a blank: one entry of about a megabyte, which the text layout took
// minutes for.
constexpr int kLines = 100;
constexpr int kLineLength = 10000;

QByteArray meaningOfLine(int line) {
    const QByteArray number = QByteArray::number(line);
    return QByteArray(kLineLength - number.size(), 'a' + char(line % 26)) + number;
}

// The whole entry, one meaning a line, as Auto Arrange shows it.
QString arrangedEntry() {
    QStringList lines;
    for (int line = 1; line <= kLines; ++line)
        lines << QStringLiteral("<%1> %2").arg(line).arg(QString::fromLatin1(meaningOfLine(line)));
    return lines.join(QStringLiteral(" \n"));
}

}  // namespace

class LongMeaningTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;
    std::optional<DictionarySource> m_source;
    std::unique_ptr<DictionaryPage> m_page;
    std::optional<DictionaryControls> ui;
    termora::testing::HangGuard m_hang{120};

private slots:
    void initTestCase() {
        QVERIFY(m_data.isValid());
        QByteArray lines;
        for (int line = 1; line <= kLines; ++line) lines += "BLOBS\t" + meaningOfLine(line) + '\n';
        QVERIFY(termora::testing::writeFile(m_data.filePath("dictionaries/blobs.tsv"), lines));
        m_source.emplace(termora::DictionaryReader(termora::fixture::store().entries(),
                                                   m_data.path().toStdString() + "/", termora::paths::userCacheFolder()));
        // One page for both views: the Classic list first, then the grid.
        m_page = std::make_unique<DictionaryPage>(*m_source);
        ui.emplace(*m_page);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void cleanupTestCase() {
        ui.reset();
        m_page.reset();
    }

    void theExpansionViewShowsTheBeginningAndSaysItWasCut() {
        termora::testing::typeSearch(*ui, "BLOBS");
        QCOMPARE(termora::testing::listedKeys(*ui), QStringList{"BLOBS"});
        const QString whole = arrangedEntry();
        const QString shown = ui->Kep->toPlainText();
        QVERIFY(shown.startsWith(whole.left(termora::kExpansionViewLength)));
        const QString mark = shown.mid(termora::kExpansionViewLength);
        QCOMPARE(mark,
                 QStringLiteral("\n[... %1 more characters, not shown here; \"Copy to Clipboard\" copies them all]")
                     .arg(whole.size() - termora::kExpansionViewLength));
        // The meanings shown are the user's: the legend says so, and the
        // line that says the text was cut is no meaning of anybody's.
        QVERIFY(m_page->findChild<QLabel*>("ownMeanings")->isVisible());
        QTextCursor cursor(ui->Kep->document());
        cursor.setPosition(termora::kExpansionViewLength + 2);
        QVERIFY(!cursor.charFormat().fontItalic());
        cursor.setPosition(termora::kExpansionViewLength - 1);
        QVERIFY(cursor.charFormat().fontItalic());

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(ui->Copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
        // A right-click on the view copies the same.
        QGuiApplication::clipboard()->clear();
        termora::testing::rightClick(*ui->Kep->viewport(), QPoint(20, 20));
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
    }

    void theGridShowsTheBeginningOfTheMeaning() {
        QTest::mouseClick(ui->vsModern, Qt::LeftButton);
        termora::testing::typeSearch(*ui, "BLOBS");
        const QModelIndex cell = ui->Grid->model()->index(0, 1);
        for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
            const QString text = cell.data(role).toString();
            QVERIFY(text.startsWith(QStringLiteral("<1> ") + QString::fromLatin1(meaningOfLine(1)).left(400)));
            QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\n\\[\\.\\.\\. \\d+ more characters"))));
            QVERIFY(text.size() < 600);
        }
        termora::testing::clickRow(*ui->Grid, 0);
        QVERIFY(ui->Kep->toPlainText().size() < termora::kExpansionViewLength + 200);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(ui->Copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), arrangedEntry());
    }
};

QTEST_MAIN(LongMeaningTest)
#include "LongMeaningTest.moc"
