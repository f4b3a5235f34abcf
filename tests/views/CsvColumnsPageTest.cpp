// A user's CSV file with the columns domain, note and url, as the
// dictionary page shows it: the note in small type, the web address a link
// that a click opens, both found by Containing Text.

#include "common/DictionaryPageFixture.h"
#include "common/DictionaryInput.h"
#include "common/RecordingLinkOpener.h"
#include "common/TestFiles.h"
#include "views/DictionaryPage.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <memory>
#include <optional>

using termora::DictionaryPage;
using termora::testing::DictionaryControls;

// The fixture base supplies writeUserFile, readUserFiles, showPage, ui and m_source. The CSV is
// written and read once in initTestCase, and every test searches that same page.
class CsvColumnsPageTest : public QObject, termora::testing::DictionaryPageFixture {
    Q_OBJECT

private:
    // The point size the view draws the character at the position in.
    qreal pointSizeAt(int position) const {
        QTextCursor cursor(ui->Kep->document());
        // charFormat returns the format of the character before the cursor, so moving to position
        // + 1 reads the character at position.
        cursor.setPosition(position + 1);
        const QTextCharFormat format = cursor.charFormat();
        // Falls back to the widget's font when the text sets no point size of its own, so plain
        // and styled text can be compared.
        return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : ui->Kep->font().pointSizeF();
    }

private slots:
    void initTestCase() {
        // The header names the columns in no fixed order or case, with KEY fourth and meaning
        // third, so columns are matched by name. The second row has a quoted field holding a comma
        // and an empty domain.
        QVERIFY(writeUserFile(
            "dictionaries/extra.csv",
            "Note,URL,meaning,KEY,domain\r\n"
            "Cash at any hour,https://example.org/atm,Automated Teller Machine,ZZATM,banking\r\n"
            "\"Local, not a link\",file:///etc/passwd,Plain,ZZFILE,\r\n"));
        readUserFiles();
        // Both rows are accepted: no line is reported bad.
        QVERIFY(m_source->takeBadLines().empty());
        QVERIFY(showPage());
    }

    void theNoteIsSmallAndTheAddressOpens() {
        termora::testing::typeSearch(*ui, "zzatm");
        const QString shown = ui->Kep->toPlainText();
        // The shown form is: the meaning, the domain in brackets, an em dash, the note, then the
        // address in angle brackets.
        QCOMPARE(shown, QStringLiteral(u"Automated Teller Machine [banking] \u2014 Cash at any hour <https://example.org/atm>"));
        const int note = int(shown.indexOf("Cash"));
        // The note is drawn smaller than the meaning at position 0. The domain is drawn at the
        // meaning's size.
        QVERIFY(pointSizeAt(note) < pointSizeAt(0));
        QCOMPARE(pointSizeAt(int(shown.indexOf("banking"))), pointSizeAt(0));

        termora::testing::LinkRecorder links;
        QTextCursor atAddress(ui->Kep->document());
        atAddress.setPosition(int(shown.indexOf("example")));
        // Clicks at the centre of the cursor rectangle before "example", inside the address.
        QTest::mouseClick(ui->Kep->viewport(), Qt::LeftButton, {}, ui->Kep->cursorRect(atAddress).center());
        QCOMPARE(links.opened, QStringList{"https://example.org/atm"});
        // Elsewhere in the meaning a click opens nothing.
        QTest::mouseClick(ui->Kep->viewport(), Qt::LeftButton, {}, QPoint(4, ui->Kep->cursorRect(atAddress).center().y()));
        QCOMPARE(links.opened.size(), 1);
    }

    // Only a web address becomes a link: a file: address is shown but a click on it opens nothing.
    void onlyWebAddressesAreLinks() {
        termora::testing::typeSearch(*ui, "zzfile");
        const QString shown = ui->Kep->toPlainText();
        // The quoted note is shown with its comma, and the empty domain adds no brackets.
        QCOMPARE(shown, QStringLiteral(u"Plain \u2014 Local, not a link <file:///etc/passwd>"));
        termora::testing::LinkRecorder links;
        QTextCursor atAddress(ui->Kep->document());
        atAddress.setPosition(int(shown.indexOf("etc")));
        QTest::mouseClick(ui->Kep->viewport(), Qt::LeftButton, {}, ui->Kep->cursorRect(atAddress).center());
        QVERIFY(links.opened.isEmpty());
    }

    void containingTextFindsTheNoteAndDomain_data() {
        // Each row is text found only in the note, the domain or the address, never in the key or
        // the meaning.
        QTest::addColumn<QString>("text");
        QTest::newRow("note") << "any hour";
        QTest::newRow("domain") << "banking";
        QTest::newRow("address") << "example.org";
    }
    void containingTextFindsTheNoteAndDomain() {
        QFETCH(QString, text);
        // The third argument picks the search method before typing; m3 is Containing Text.
        termora::testing::typeSearch(*ui, text, ui->m3);
        QVERIFY(termora::testing::listedKeys(*ui).contains("ZZATM"));
    }
};

QTEST_MAIN(CsvColumnsPageTest)
#include "CsvColumnsPageTest.moc"
