// The user's own entries on the dictionary page, as a person sees them: typed
// searches find them with every method and length, and the expansion view
// shows the user's meanings after the built-in ones, in their own colour,
// with the legend that says whose they are.

#include "common/DictionaryPageFixture.h"
#include "common/DictionaryInput.h"
#include "common/ReadableColour.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "views/DictionaryPage.h"

#include <QApplication>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <optional>

using termora::DictionaryPage;
using termora::testing::DictionaryControls;
using termora::testing::listedKeys;

namespace {

const QColor kOwn(160, 82, 45);
const QColor kMarker(0, 0, 255);

// What a character of the view looks like.
struct Look {
    QColor colour;
    bool bold;
    bool italic;
    bool operator==(const Look&) const = default;
};

}  // namespace

namespace QTest {
template <>
char* toString(const Look& look) {
    return qstrdup(qPrintable(
        QStringLiteral("%1%2%3").arg(look.colour.name(), look.bold ? " bold" : "", look.italic ? " italic" : "")));
}
}  // namespace QTest

class OwnMeaningsTest : public QObject, termora::testing::DictionaryPageFixture {
    Q_OBJECT

private:
    void search(const QString& text, QAbstractButton* method = nullptr) {
        termora::testing::typeSearch(*ui, text, method);
    }

    Look lookAt(int position) const {
        QTextCursor cursor(ui->Kep->document());
        cursor.setPosition(position + 1);  // the format of the character before the cursor
        const QTextCharFormat format = cursor.charFormat();
        const QColor colour =
            format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(Qt::black);
        return {colour, format.fontWeight() == QFont::Bold, format.fontItalic()};
    }

    // The looks of the view's text from one position to the next.
    void expectLook(int from, int to, const Look& look) const {
        for (int position = from; position < to; ++position) {
            if (ui->Kep->toPlainText().at(position) == QLatin1Char('\n')) continue;
            QCOMPARE(lookAt(position), look);
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(m_data.isValid());
        QVERIFY(writeUserFile("New.txt", "(S:'ram';L:'Rapid Access Mine'),\r\n"));
        QVERIFY(writeUserFile("dictionaries/mine.tsv",
                              "ZZQ\t<1> Zed's Queue <2> Zebra Quay\nASAP\tAnother Sap\nzzq\tZulu\n"));
        readUserFiles();
    }
    void init() {
        QVERIFY(showPage());
    }
    void cleanup() {
        closePage();
    }

    void everyColourReadsOnLightAndDarkPalettes_data() {
        QTest::addColumn<QPalette>("palette");
        std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        QTest::newRow("Fusion light") << fusion->standardPalette();
        QTest::newRow("dark") << termora::testing::darkPalette();
    }
    void everyColourReadsOnLightAndDarkPalettes() {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        // Shown first, then the desktop switches its palette: the view follows.
        search("ram");
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();  // Qt hands the new palette to the widgets by events
        const QString shown = ui->Kep->toPlainText();
        QCOMPARE(shown, QString("<1> Random Access Memory \n<2> Rapid Access Mine"));
        const QColor base = ui->Kep->palette().color(QPalette::Base);
        QCOMPARE(base, palette.color(QPalette::Base));
        const int own = int(shown.indexOf("<2>"));
        // The markers bold in their blue, the user's meanings italic in
        // their brown: as designed where that reads well, else readable.
        for (int position = 0; position < shown.size(); ++position) {
            if (shown.at(position).isSpace()) continue;
            const Look look = lookAt(position);
            const bool marker = position < 4 || (position >= own && position < own + 4);
            const QColor designed = marker ? kMarker : position >= own ? kOwn : palette.color(QPalette::Text);
            const QColor colour = marker || position >= own ? look.colour : palette.color(QPalette::Text);
            QVERIFY2(termora::testing::isReadableFormOf(colour, designed, base),
                     qPrintable(QString("%1 at %2 on %3").arg(colour.name()).arg(position).arg(base.name())));
            QCOMPARE(look.bold, marker);
        }
        // The labels on the page's window: the legend, the counter, the filter.
        for (const char* name : {"ownMeanings", "NI", "ls"}) {
            const QLabel* label = m_page->findChild<QLabel*>(name);
            const QPalette& shownPalette = label->palette();
            QVERIFY2(termora::testing::contrastOf(shownPalette.color(QPalette::WindowText),
                                                  shownPalette.color(QPalette::Window)) >= 4.5,
                     name);
        }
        QVERIFY(termora::testing::isReadableFormOf(
            m_page->findChild<QLabel*>("ownMeanings")->palette().color(QPalette::WindowText), kOwn,
            palette.color(QPalette::Window)));
    }

    void theUsersMeaningsFollowTheBuiltInOnesInTheirColour() {
        QLabel* legend = m_page->findChild<QLabel*>("ownMeanings");
        QVERIFY(!legend->isVisible());
        search("ram");
        QCOMPARE(ui->NI->text(), QString("[ 1 / 5 ]"));
        const QString shown = "<1> Random Access Memory \n<2> Rapid Access Mine";
        QCOMPARE(ui->Kep->toPlainText(), shown);
        const int own = int(shown.indexOf("<2>"));
        expectLook(0, 4, {kMarker, true, false});
        expectLook(4, own, {Qt::black, false, false});
        expectLook(own, own + 4, {kMarker, true, true});
        expectLook(own + 4, int(shown.size()), {kOwn, false, true});
        QVERIFY(legend->isVisible());
        QCOMPARE(legend->text(), QString("Your own meanings"));
        QCOMPARE(legend->palette().color(QPalette::WindowText), kOwn);
        QVERIFY(legend->font().italic());

        // A built-in entry without the user's meanings: plain, no legend.
        QVERIFY(termora::testing::clickListedKey(*ui, "RAMP"));
        QCOMPARE(ui->Kep->toPlainText(), QString("Ramp Up"));
        expectLook(0, 7, {Qt::black, false, false});
        QVERIFY(!legend->isVisible());

        // Unarranged, the user's meanings begin at their marker all the same.
        QTest::mouseClick(ui->AA, Qt::LeftButton);
        QVERIFY(termora::testing::clickListedKey(*ui, "RAM"));
        QCOMPARE(ui->Kep->toPlainText(), QString("<1> Random Access Memory <2> Rapid Access Mine"));
        expectLook(4, 25, {Qt::black, false, false});
        expectLook(29, 46, {kOwn, false, true});
        QVERIFY(legend->isVisible());
    }

    void anEntryOfTheUsersOwnIsAllTheirs() {
        search("zz", ui->m2);
        QCOMPARE(listedKeys(*ui), QStringList{"ZZQ"});
        const QString shown = "<1> Zed's Queue \n<2> Zebra Quay \n<3> Zulu";
        QCOMPARE(ui->Kep->toPlainText(), shown);
        expectLook(4, 16, {kOwn, false, true});
        expectLook(0, 4, {kMarker, true, true});

        // The Modern grid's row shows the same marked text.
        QTest::mouseClick(ui->vsModern, Qt::LeftButton);
        termora::testing::clickRow(*ui->Grid, 0);
        QCOMPARE(ui->Kep->toPlainText(), shown);
        expectLook(4, 16, {kOwn, false, true});
        QTest::mouseClick(ui->vsClassic, Qt::LeftButton);
    }

    // Every method and the length filter find the user's entries beside the
    // built-in ones, each key once.
    void everyMethodAndLengthFindsThem_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("exact") << "m1"
                               << "zz" << QStringList{"ZZQ"};
        QTest::newRow("exact, a joined key once") << "m1"
                                                  << "asap" << QStringList{"ASAP"};
        QTest::newRow("related") << "m2"
                                 << "sap" << QStringList{"ASAP", "ISAPI", "SAP"};
        QTest::newRow("containing the user's text") << "m3"
                                                    << "another sap" << QStringList{"ASAP"};
        QTest::newRow("containing the built-in text") << "m3"
                                                      << "always say" << QStringList{"ASAP"};
        QTest::newRow("containing a marker numbered on") << "m3"
                                                         << "<4>" << QStringList{"ASAP", "XII"};
        QTest::newRow("anagram") << "m4"
                                 << "qzz" << QStringList{"ZZQ"};
    }
    void everyMethodAndLengthFindsThem() {
        QFETCH(QString, method);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        search(text, m_page->findChild<QAbstractButton*>(method));
        QCOMPARE(listedKeys(*ui), keys);
    }

    void theLengthButtonsHoldTheUsersKeys() {
        search("z", ui->m2);
        QCOMPARE(listedKeys(*ui), QStringList{"ZZQ"});
        QVERIFY(ui->t(3)->isEnabled());
        QTest::mouseClick(ui->t(3), Qt::LeftButton);
        QCOMPARE(listedKeys(*ui), QStringList{"ZZQ"});
        QCOMPARE(ui->Kep->toPlainText(), QString("<1> Zed's Queue \n<2> Zebra Quay \n<3> Zulu"));
    }

    void theMeaningCountCountsTheUsersMeanings() {
        termora::testing::DialogScript dialogs;
        search("zz", ui->m2);
        QTest::mouseDClick(ui->Label4, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QString("3 Subkata"));
    }
};

QTEST_MAIN(OwnMeaningsTest)
#include "OwnMeaningsTest.moc"
