// The Explain Text page as a person uses it: a text pasted and explained,
// a row chosen (its uses marked, another meaning picked, the nearest keys
// of a miss), the table sorted, the glossary exported, the text's
// definitions added to the user's entries and found by the dictionary
// page's next search, a document dropped on the page, a damaged one
// opened, and a long reading stopped; with DICT servers listed, the short
// forms not found take a server's meanings when it answers, and a server
// that never answers or answers too late for the text shown changes
// nothing.

#include "common/Controls.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/FixtureStore.h"
#include "common/ItemViewInput.h"
#include "common/ScriptedDialogs.h"
#include "common/TeamGlossaryServer.h"
#include "common/TestFiles.h"
#include "dictclient/ScriptedDictServer.h"
#include "exchange/ExportFixture.h"
#include "explain/GlossaryFormats.h"
#include "explainview/ExplainPage.h"
#include "platform/UserDataFolder.h"
#include "store/DictionarySource.h"
#include "views/DictionaryPage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

using termora::DictionarySource;
using termora::explainview::ExplainPage;
using termora::testing::child;
using termora::testing::click;
using termora::testing::ScriptedDictServer;

namespace {

// Café and the clef before the first use: the page marks UTF-16 places of a
// glossary counted in UTF-8 bytes.
const QString kText = QString::fromUtf8(
    "Caf\xc3\xa9 \xf0\x9d\x84\x9e rules use Discretionary Access Control (DAC).\n"
    "The DAC of a file, and DAC again.\n"
    "An ATM network. ATM cells. A RAM chip and ROMX.");

void listServers(const std::string& text) {
    const std::filesystem::path folder = termora::paths::userConfigFolder();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "dict-servers") << text;
}

// A server that holds its first answer to DEFINE back until the test lets
// it go, then tells the first and the later askers apart.
class HeldServer {
public:
    HeldServer()
        : m_server([this](ScriptedDictServer& server, int connection) {
              server.converse(connection, [&](const std::string& request) {
                  if (!request.starts_with("DEFINE ")) return std::string("221 bye\r\n");
                  // The first answer waits until the next look-up has
                  // connected: it cannot have been kept for that one.
                  const int asked = ++m_defines;
                  while (asked == 1 && !server.anotherConnectionWaits() && !server.stopping())
                      std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  return definition(asked == 1 ? "First answer" : "Later answer");
              });
          }) {}

    std::string address() const { return m_server.address().text(); }
    int defines() const { return m_defines; }

private:
    static std::string definition(const std::string& text) {
        return "150 1 definitions retrieved\r\n151 \"ZQXW\" team \"Team glossary\"\r\nZQXW\r\n   " + text +
               "\r\n.\r\n250 ok\r\n";
    }

    std::atomic<int> m_defines{0};
    ScriptedDictServer m_server;
};

}  // namespace

class ExplainPageTest : public QObject {
    Q_OBJECT

private:
    std::optional<DictionarySource> m_source;
    std::unique_ptr<ExplainPage> m_page;

    QPlainTextEdit* text() const { return child<QPlainTextEdit>(*m_page, "textEdit"); }
    QTableView* table() const { return child<QTableView>(*m_page, "glossaryTable"); }
    QString status() const { return child<QLabel>(*m_page, "status")->text(); }

    // Pastes the text into the empty edit as a person does: Ctrl+V.
    void paste(const QString& pasted) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::mouseClick(text()->viewport(), Qt::LeftButton);
        QTest::keyClick(text(), Qt::Key_V, Qt::ControlModifier);
    }

    // Waits for the reading to end: Cancel is enabled only while it runs.
    bool finished() const {
        return QTest::qWaitFor([this] { return !child<QPushButton>(*m_page, "cancelButton")->isEnabled(); }, 20000);
    }

    void pasteAndExplain(const QString& pasted = kText) {
        paste(pasted);
        click(*m_page, "explainButton");
        QVERIFY(finished());
    }

    // The table as shown, row by row: short form, meaning, from, uses.
    QList<QStringList> shownRows() const {
        QList<QStringList> rows;
        const QAbstractItemModel& model = *table()->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            rows << cells;
        }
        return rows;
    }

    int rowOf(const QString& shortForm) const {
        const QList<QStringList> rows = shownRows();
        for (int row = 0; row < rows.size(); ++row) {
            if (rows[row].front() == shortForm) return row;
        }
        return -1;
    }

    QStringList markedTexts() const {
        QStringList marked;
        for (const QTextEdit::ExtraSelection& mark : text()->extraSelections()) marked << mark.cursor.selectedText();
        return marked;
    }

private slots:
    void initTestCase() {
        // The user's folder of this test (TestIsolation): the page writes
        // the text's definitions there, the source watches it.
        m_source.emplace(termora::DictionaryReader(
            termora::fixture::store().entries(), termora::paths::userDataFolder(), termora::paths::userCacheFolder()));
        m_source->watchUserFiles();
    }
    void init() {
        m_page = std::make_unique<ExplainPage>(*m_source, TERMORA_DOCUMENT_READER);
        m_page->resize(800, 600);
        m_page->show();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    }
    void cleanup() {
        m_page.reset();
        std::filesystem::remove(std::filesystem::path(termora::paths::userConfigFolder()) / "dict-servers");
    }

    void aPastedTextShowsEveryAbbreviationWithWhereItsMeaningComesFrom() {
        pasteAndExplain();
        const QList<QStringList> rows = shownRows();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[rowOf("DAC")],
                 (QStringList{"DAC", "Discretionary Access Control", "defined in the text, line 1", "3"}));
        QCOMPARE(rows[rowOf("RAM")], (QStringList{"RAM", "Random Access Memory", "dictionary", "1"}));
        QCOMPARE(rows[rowOf("ROMX")], (QStringList{"ROMX", "", "not found", "1"}));
        QCOMPARE(rows[rowOf("ATM")].mid(2), (QStringList{"dictionary", "2"}));
        QVERIFY(status().startsWith("4 abbreviations: 1 defined in the text, 2 from the dictionary, 1 not found"));
    }

    void choosingARowMarksItsUsesAndOffersItsOtherMeanings() {
        pasteAndExplain();
        termora::testing::clickRow(*table(), rowOf("DAC"));
        QCOMPARE(markedTexts(), (QStringList{"DAC", "DAC", "DAC"}));
        const QList<QTextEdit::ExtraSelection> marks = text()->extraSelections();
        QCOMPARE(marks.front().cursor.selectionStart(), int(kText.indexOf("(DAC)") + 1));
        QCOMPARE(marks.back().cursor.selectionStart(), int(kText.lastIndexOf("DAC")));

        // ATM: its meanings to pick from; the one picked is the row's.
        termora::testing::clickRow(*table(), rowOf("ATM"));
        QCOMPARE(markedTexts(), (QStringList{"ATM", "ATM"}));
        const auto* meanings = child<QComboBox>(*m_page, "meaningChoice");
        QVERIFY(meanings->isVisible());
        const int moment = meanings->findText("at the moment (dictionary)");
        QVERIFY2(moment >= 0, qPrintable(meanings->itemText(0)));
        QCOMPARE(meanings->count(), 3);
        QTest::keyClick(m_page.get(), Qt::Key_M, Qt::AltModifier);
        QVERIFY(meanings->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        for (int k = 0; k < moment; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(shownRows()[rowOf("ATM")][1], QString("at the moment"));

        // A short form not found: the keys it may have meant, no meanings.
        termora::testing::clickRow(*table(), rowOf("ROMX"));
        QVERIFY(!meanings->isVisible());
        const auto* suggestions = child<QLabel>(*m_page, "suggestions");
        QVERIFY(suggestions->isVisible());
        QVERIFY2(suggestions->text().startsWith("ROMX is not in the dictionary. Did you mean: ROM"),
                 qPrintable(suggestions->text()));
    }

    void aClickOnAHeaderSortsTheTable() {
        pasteAndExplain();
        QHeaderView& header = *table()->horizontalHeader();
        termora::testing::clickSection(header, 3);
        const auto usesColumn = [this] {
            QStringList uses;
            for (const QStringList& row : shownRows()) uses << row[3];
            return uses;
        };
        QCOMPARE(usesColumn(), (QStringList{"1", "1", "2", "3"}));
        termora::testing::clickSection(header, 3);
        QCOMPARE(usesColumn(), (QStringList{"3", "2", "1", "1"}));
        QCOMPARE(shownRows().front().front(), QString("DAC"));
    }

    void theGlossaryIsExportedInTheFormatChosen() {
        pasteAndExplain();
        QTemporaryDir folder;
        termora::testing::DialogScript dialogs;
        dialogs.saveAnswers.enqueue({folder.filePath("glossary.json"), "JSON (*.json)"});
        dialogs.saveAnswers.enqueue({folder.filePath("acronyms"), "LaTeX, acro package (*.tex)"});
        dialogs.saveAnswers.enqueue({folder.filePath("missing/folder/glossary.csv"), "CSV (*.csv)"});
        dialogs.saveAnswers.enqueue({});  // the dialog closed: nothing written
        for (int k = 0; k < 4; ++k) click(*m_page, "exportButton");
        QCOMPARE(dialogs.saveFilters.front().size(), qsizetype(termora::explain::formatNames().size()));

        const QJsonDocument json =
            QJsonDocument::fromJson(termora::testing::readFile(folder.filePath("glossary.json")));
        QVERIFY(json.isObject() || json.isArray());
        QVERIFY(QString::fromUtf8(json.toJson()).contains("Discretionary Access Control"));
        const QByteArray latex = termora::testing::readFile(folder.filePath("acronyms.tex"));
        QVERIFY2(latex.contains("\\DeclareAcronym{DAC}"), latex.constData());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.front().text.startsWith("The glossary cannot be written to " +
                                                         folder.filePath("missing/folder/glossary.csv")));
        QCOMPARE(dialogs.messages.front().kind, termora::Dialogs::Kind::Error);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
    }

    void theTextsDefinitionsAddedAreFoundByTheNextSearch() {
        termora::DictionaryPage dictionary(*m_source);
        dictionary.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dictionary));
        const termora::testing::DictionaryControls ui(dictionary);
        termora::testing::typeSearch(ui, "DAC");
        QCOMPARE(termora::testing::listedKeys(ui), QStringList{});

        pasteAndExplain();
        m_page->activateWindow();
        click(*m_page, "addDefinitionsButton");
        click(*m_page, "addDefinitionsButton");
        const QString folder = QString::fromStdString(termora::paths::userDataFolder()) + "dictionaries/";
        QCOMPARE(termora::testing::readFile(folder + "definitions from pasted text.csv"),
                 QByteArray("key,meaning\nDAC,Discretionary Access Control\n"));
        // The second is a file of its own: the first is never written over.
        QVERIFY(QFile::exists(folder + "definitions from pasted text (2).csv"));
        QVERIFY(status().startsWith("1 definition added to your entries"));

        // The files changed: the source reads them again, the next search finds them.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                termora::testing::typeSearch(ui, "DAC");
                return termora::testing::listedKeys(ui).contains("DAC");
            }(),
            20000);
        QVERIFY(QFile::remove(folder + "definitions from pasted text.csv"));
        QVERIFY(QFile::remove(folder + "definitions from pasted text (2).csv"));
    }

    void aDocumentDroppedOnTheTextIsReadAndExplained() {
        const QString path = QStringLiteral(TERMORA_EXPLAIN_FIXTURES "/sample.pdf");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QWidget* target = text()->viewport();
        const QPoint centre = target->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(finished());
        QVERIFY2(text()->toPlainText().contains("Portable Document Format (PDF)"), qPrintable(status()));
        const int pdf = rowOf("PDF");
        QVERIFY(pdf >= 0);
        QCOMPARE(shownRows()[pdf][1], QString("Portable Document Format"));
        // The address was not pasted into the text.
        QVERIFY(!text()->toPlainText().contains("file:"));
    }

    void eachDocumentOpenedReplacesTheTextShownInTheEditsFont() {
        const QFont font(QStringLiteral("DejaVu Sans Mono"), 15);
        text()->setFont(font);
        termora::testing::DialogScript dialogs;
        QPointer<QTextDocument> first;
        for (const char* name : {"/sample.md", "/sample.pdf"}) {
            dialogs.fileAnswers.enqueue(QStringLiteral(TERMORA_EXPLAIN_FIXTURES) + name);
            click(*m_page, "openButton");
            QVERIFY(finished());
            QVERIFY2(rowOf("SSH") >= 0 || rowOf("PDF") >= 0, qPrintable(status()));
            QCOMPARE(text()->document()->defaultFont(), font);
            if (std::string_view(name) == "/sample.md") first = text()->document();
        }
        QVERIFY(text()->toPlainText().contains("Portable Document Format (PDF)"));
        QVERIFY(!text()->toPlainText().contains("Secure Shell"));
        // The edit does not keep the documents it no longer shows.
        QVERIFY(first.isNull());

        // The text shown is the edit's: typed into and explained again.
        text()->moveCursor(QTextCursor::End);
        QTest::keyClicks(text(), " A RAM chip.");
        click(*m_page, "explainButton");
        QVERIFY(finished());
        QVERIFY(rowOf("RAM") >= 0);
        QVERIFY(rowOf("PDF") >= 0);
    }

    void aDamagedDocumentOpenedSaysWhyItCannotBeRead() {
        termora::testing::DialogScript dialogs;
        const QString path = QStringLiteral(TERMORA_EXPLAIN_FIXTURES "/damaged.pdf");
        dialogs.fileAnswers.enqueue(path);
        click(*m_page, "openButton");
        QVERIFY(finished());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.front().text, path + ": is a damaged PDF, or no PDF: poppler cannot open it");
        QCOMPARE(status(), dialogs.messages.front().text);
        QCOMPARE(table()->model()->rowCount(), 0);
    }

    void cancelStopsALongReading() {
        // Many short forms: the reading takes far longer than a click.
        QString big;
        for (int k = 0; k < 60000; ++k)
            big += QStringLiteral("The Q%1X unit.\n").arg(QString::number(k, 36).toUpper(), 5, QLatin1Char('0'));
        text()->setPlainText(big);
        click(*m_page, "explainButton");
        QVERIFY(child<QPushButton>(*m_page, "cancelButton")->isEnabled());
        QVERIFY(text()->isReadOnly());
        click(*m_page, "cancelButton");
        QVERIFY(finished());
        QCOMPARE(status(), QString("Stopped: the text was not explained."));
        QCOMPARE(table()->model()->rowCount(), 0);
        QVERIFY(child<QPushButton>(*m_page, "explainButton")->isEnabled());
        QVERIFY(!text()->isReadOnly());

        // A passage handed over while the page reads stops that reading and
        // is explained instead.
        click(*m_page, "explainButton");
        const QString passage = QStringLiteral("Files use Discretionary Access Control (DAC).");
        m_page->explainPassage(passage);
        QTRY_COMPARE(shownRows().size(), 1);
        QCOMPARE(text()->toPlainText(), passage);
        QCOMPARE(shownRows().front().front(), QString("DAC"));

        // A page closed while it reads stops its worker and goes.
        text()->setPlainText(big);
        click(*m_page, "explainButton");
        m_page.reset();
    }

    void aShortFormOnlyAServerHoldsTakesItsMeaningsRankedForTheText() {
        termora::testing::TeamGlossaryServer server;
        using termora::exchange::testing::entry;
        QVERIFY2(server.serve({entry("ZQXW", {"Zesty Quince Xmas Wreath", "Zone Queue Exchange Window"}),
                               entry("RAM", {"Rapid Access Mission"})}),
                 server.problem().c_str());
        listServers(server.address() + "\n");
        const QString from = QString::fromStdString(server.address());
        pasteAndExplain("The ZQXW sorts every queue of the exchange window. QQZXJ is nowhere. A RAM chip.");
        QTRY_COMPARE_WITH_TIMEOUT(shownRows()[rowOf("ZQXW")][2], from, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!status().contains("Asking"), 10000);
        QCOMPARE(shownRows()[rowOf("ZQXW")], (QStringList{"ZQXW", "Zone Queue Exchange Window", from, "1"}));
        QCOMPARE(shownRows()[rowOf("QQZXJ")].mid(1), (QStringList{"", "not found", "1"}));
        // The dictionary's row is not asked for: its meaning stays.
        QCOMPARE(shownRows()[rowOf("RAM")].mid(1, 2), (QStringList{"Random Access Memory", "dictionary"}));
        QVERIFY2(status().startsWith(
                     "3 abbreviations: 0 defined in the text, 1 from the dictionary, 1 from DICT servers, 1 not found"),
                 qPrintable(status()));

        // The Meaning box offers both, the other one picked is the row's.
        termora::testing::clickRow(*table(), rowOf("ZQXW"));
        const auto* meanings = child<QComboBox>(*m_page, "meaningChoice");
        QVERIFY(meanings->isVisible());
        QCOMPARE(meanings->itemText(1), "Zesty Quince Xmas Wreath (" + from + ")");
        QTest::keyClick(m_page.get(), Qt::Key_M, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(shownRows()[rowOf("ZQXW")][1], QString("Zesty Quince Xmas Wreath"));

        // The export carries it with its server.
        QTemporaryDir folder;
        termora::testing::DialogScript dialogs;
        dialogs.saveAnswers.enqueue({folder.filePath("glossary.json"), "JSON (*.json)"});
        click(*m_page, "exportButton");
        const QString json = QString::fromUtf8(termora::testing::readFile(folder.filePath("glossary.json")));
        QVERIFY2(json.contains("\"shortForm\": \"ZQXW\", \"meaning\": \"Zesty Quince Xmas Wreath\", \"from\": "
                               "\"dictionary\", \"origin\": \"" +
                               from + "\""),
                 qPrintable(json));
    }

    void aServerThatNeverAnswersLeavesTheLocalGlossaryAndThePageAtHand() {
        ScriptedDictServer silent([](ScriptedDictServer& server, int connection) {
            server.greet(connection);
            server.untilClosed(connection);
        });
        listServers(silent.address().text() + "\n");
        pasteAndExplain("A RAM chip and a ZQXW box.");
        QCOMPARE(shownRows()[rowOf("RAM")].mid(1, 2), (QStringList{"Random Access Memory", "dictionary"}));
        QTRY_VERIFY(status().contains("Asking the DICT servers for 1 more"));
        // While the server keeps silent the page answers.
        termora::testing::clickRow(*table(), rowOf("RAM"));
        QCOMPARE(child<QComboBox>(*m_page, "meaningChoice")->currentText(), QString("Random Access Memory (dictionary)"));
        termora::testing::clickRow(*table(), rowOf("ZQXW"));
        QVERIFY(child<QLabel>(*m_page, "suggestions")->isVisible());

        QTRY_VERIFY_WITH_TIMEOUT(!status().contains("Asking"), 10000);
        QCOMPARE(shownRows()[rowOf("ZQXW")].mid(1, 2), (QStringList{"", "not found"}));
        QVERIFY2(status().startsWith("2 abbreviations: 0 defined in the text, 1 from the dictionary, 1 not found"),
                 qPrintable(status()));
    }

    void aNewTextDropsTheAnswersAwaitedForTheOldOne() {
        HeldServer server;
        listServers(server.address() + "\n");
        pasteAndExplain("The old ZQXW.");
        QTRY_COMPARE(server.defines(), 1);
        // A new text with the same short form: the first answer is the old
        // text's and must not become the new row's meaning.
        QTest::keyClick(text(), Qt::Key_A, Qt::ControlModifier);
        pasteAndExplain("A ZQXW again, in a new text.");
        QTRY_COMPARE_WITH_TIMEOUT(shownRows()[rowOf("ZQXW")].mid(1, 2),
                                  (QStringList{"Later answer", QString::fromStdString(server.address())}), 10000);
    }
};

QTEST_MAIN(ExplainPageTest)
#include "ExplainPageTest.moc"
