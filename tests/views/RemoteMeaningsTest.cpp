// The DICT servers on the dictionary page, as a person sees them: an Exact
// search typed into Find shows the dictionary's results at once, and a slow
// server's answers join the list and the view later, marked with its
// address, in the Classic list and in the Modern grid alike; a newer search
// drops the older answers; "DICT Servers..." edits the list the searches
// read.

#include "common/DictionaryPageFixture.h"
#include "common/DictionaryInput.h"
#include "common/ItemViewInput.h"
#include "common/ScriptedDialogs.h"
#include "dictclient/ScriptedDictServer.h"
#include "views/DictionaryPage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

using termora::DictionaryPage;
using termora::testing::DictionaryControls;
using termora::testing::listedKeys;
using termora::testing::ScriptedDictServer;

namespace {

// A server that greets at once and holds a term's first answer back until
// the test lets it go; then it answers the term's DEFINE, MATCH with the
// prefix strategy and the DEFINE of each word matched.
class SlowServer {
public:
    SlowServer()
        : m_server([this](ScriptedDictServer& server, int connection) {
              server.converse(connection, [&](const std::string& request) {
                  while (request.starts_with("DEFINE * ") && !m_released && !server.stopping()) {
                      std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  }
                  return answer(request);
              });
          }) {}

    std::string address() const { return m_server.address().text(); }
    void release() { m_released = true; }
    std::vector<std::string> requests() const { return m_server.requests(); }

private:
    static std::string definition(const std::string& word, const std::string& text) {
        return "150 1 definitions retrieved\r\n151 \"" + word + "\" team \"Team glossary\"\r\n" + word + "\r\n   " +
               text + "\r\n.\r\n250 ok\r\n";
    }
    static std::string answer(const std::string& request) {
        if (request == "DEFINE * ram") return definition("RAM", "Rapid Access Mission");
        if (request == "MATCH * prefix ram") return "152 1 matches\r\nteam RAMX\r\n.\r\n250 ok\r\n";
        if (request == "DEFINE team RAMX") return definition("RAMX", "the team's RAM exchange");
        if (request == "DEFINE * asap") return definition("ASAPX", "As Soon As Possible, extended");
        if (request == "DEFINE * asapp") return definition("ASAPP", "As Soon As Possible, Please");
        if (request == "QUIT") return "221 bye\r\n";
        return "552 no match\r\n";
    }

    std::atomic<bool> m_released{false};
    ScriptedDictServer m_server;
};

void listServers(const std::string& text) {
    const std::filesystem::path folder = std::filesystem::path(qgetenv("XDG_CONFIG_HOME").toStdString()) / "termora";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "dict-servers") << text;
}

}  // namespace

class RemoteMeaningsTest : public QObject, termora::testing::DictionaryPageFixture {
    Q_OBJECT

private:
    void search(const QString& text) { termora::testing::typeSearch(*ui, text); }

private slots:
    void initTestCase() {
        QVERIFY(m_data.isValid());
        readUserFiles();
    }
    void init() {
        QVERIFY(showPage());
    }
    void cleanup() {
        closePage();
        std::filesystem::remove_all(std::filesystem::path(qgetenv("XDG_CONFIG_HOME").toStdString()) / "termora");
    }

    void localResultsAtOnceTheServersJoinLater() {
        SlowServer server;
        listServers("# the team\n" + server.address() + "\n");
        search("ram");
        // The dictionary's answer is shown while the server still thinks.
        const QStringList local = listedKeys(*ui);
        QVERIFY(local.contains("RAM"));
        QVERIFY(!local.contains("RAMX"));
        QVERIFY(termora::testing::clickListedKey(*ui, "RAM"));
        const QString localMeanings = ui->Kep->toPlainText();
        QVERIFY(localMeanings.contains("Random Access Memory"));

        server.release();
        QTRY_VERIFY_WITH_TIMEOUT(listedKeys(*ui).contains("RAMX"), 5000);
        QCOMPARE(listedKeys(*ui).size(), local.size() + 1);
        const QString from = "From " + QString::fromStdString(server.address()) + ":";
        // The key shown keeps its place and gets the server's meaning after its own.
        QCOMPARE(ui->Kep->toPlainText(), localMeanings + "\n\n" + from + "\nRapid Access Mission");
        const QTextBlock named = ui->Kep->document()->findBlock(int(localMeanings.size()) + 2);
        QCOMPARE(named.text(), from);
        QTextCursor cursor(named);
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QVERIFY(cursor.charFormat().foreground().color() != ui->Kep->palette().color(QPalette::Text));

        // A key only the server knows shows its meaning alone.
        QVERIFY(termora::testing::clickListedKey(*ui, "RAMX"));
        QCOMPARE(ui->Kep->toPlainText(), from + "\nthe team's RAM exchange");
        QCOMPARE(ui->NI->text(), QString("[ %1 / %2 ]").arg(listedKeys(*ui).indexOf("RAMX") + 1).arg(local.size() + 1));

        // Asked again, the answer kept is shown without a second question.
        const std::size_t asked = server.requests().size();
        search("asap");
        search("ram");
        QTRY_VERIFY_WITH_TIMEOUT(listedKeys(*ui).contains("RAMX"), 5000);
        const auto requests = server.requests();
        QVERIFY(std::count(requests.begin() + std::ptrdiff_t(asked), requests.end(), "DEFINE * ram") == 0);
    }

    // The servers are no source of the dictionary's: with a source chosen
    // their keys and meanings stand aside, and come back with all sources.
    void theServersAnswersShowWithAllSourcesAlone() {
        SlowServer server;
        server.release();
        listServers(server.address() + "\n");
        search("ram");
        QTRY_VERIFY_WITH_TIMEOUT(listedKeys(*ui).contains("RAMX"), 5000);
        const QStringList withServers = listedKeys(*ui);
        QTest::keyClick(m_page.get(), Qt::Key_U, Qt::AltModifier);  // So&urce
        QTest::keyClick(ui->cmbSource, Qt::Key_Down);
        QCOMPARE(ui->cmbSource->currentText(), QString("Built-in"));
        QVERIFY(!listedKeys(*ui).contains("RAMX"));
        QVERIFY(termora::testing::clickListedKey(*ui, "RAM"));
        QCOMPARE(ui->Kep->toPlainText(), QString("Random Access Memory"));
        QTest::keyClick(ui->cmbSource, Qt::Key_Up);
        QCOMPARE(listedKeys(*ui), withServers);
        QVERIFY(termora::testing::clickListedKey(*ui, "RAM"));
        QVERIFY(ui->Kep->toPlainText().contains("Rapid Access Mission"));
    }

    void aKeyOnlyTheServerKnowsAnswersAMiss() {
        SlowServer server;
        listServers(server.address() + "\n");
        search("asapp");
        const QWidget* suggestions = m_page->findChild<QWidget*>("suggestions");
        QVERIFY(listedKeys(*ui).isEmpty());
        QVERIFY(suggestions->isVisible());  // "did you mean" ASAP

        server.release();
        QTRY_COMPARE_WITH_TIMEOUT(listedKeys(*ui), QStringList{"ASAPP"}, 5000);
        QVERIFY(!suggestions->isVisible());
        QCOMPARE(ui->NI->text(), QString("[ 1 / 1 ]"));
        QCOMPARE(ui->Kep->toPlainText(),
                 "From " + QString::fromStdString(server.address()) + ":\nAs Soon As Possible, Please");
    }

    void aNewerSearchDropsTheOlderAnswers() {
        SlowServer server;
        listServers(server.address() + "\n");
        search("ram");
        search("asap");
        server.release();
        QTRY_VERIFY_WITH_TIMEOUT(listedKeys(*ui).contains("ASAPX"), 5000);
        QVERIFY(!listedKeys(*ui).contains("RAMX"));
        QVERIFY(!listedKeys(*ui).contains("RAM"));
    }

    // The grid's rows, each its key and expansion as shown.
    QStringList gridRows() const {
        QStringList rows;
        const QAbstractItemModel& grid = *ui->Grid->model();
        for (int row = 0; row < grid.rowCount(); ++row)
            rows << grid.index(row, 0).data().toString() + " | " + grid.index(row, 1).data().toString();
        return rows;
    }

    void theModernGridTakesTheServersKeysUntilTheNextSearch() {
        SlowServer server;
        listServers(server.address() + "\n");
        QTest::mouseClick(ui->vsModern, Qt::LeftButton);
        search("ram");
        const QStringList local = gridRows();
        QVERIFY(!local.isEmpty());
        QVERIFY(!local.filter("RAMX").size());

        server.release();
        const QString from = "From " + QString::fromStdString(server.address()) + ":";
        QTRY_VERIFY_WITH_TIMEOUT(gridRows().contains("RAMX | " + from + "\nthe team's RAM exchange"), 5000);
        // RAM, which the dictionary holds, stays its own row: the server's
        // meaning joins its view, not the grid.
        QCOMPARE(gridRows().size(), local.size() + 1);
        QCOMPARE(gridRows().filter(QRegularExpression("^RAM \\|")).size(), 1);
        // Sorted among the dictionary's keys, as the list sorts them.
        QStringList keys;
        for (const QString& row : gridRows()) keys << row.section(" | ", 0, 0);
        QCOMPARE(keys.indexOf("RAMX"), listedKeys(*ui).indexOf("RAMX"));
        QCOMPARE(ui->NI->text(), QString("[ %1 ]").arg(local.size() + 1));

        // A click on the server's row shows its meaning under the server's name.
        termora::testing::clickRow(*ui->Grid, keys.indexOf("RAMX"));
        QCOMPARE(ui->Kep->toPlainText(), from + "\nthe team's RAM exchange");
        QVERIFY(!ui->Fav->isEnabled());
        termora::testing::clickRow(*ui->Grid, keys.indexOf("RAM"));
        QVERIFY(ui->Kep->toPlainText().startsWith("Random Access Memory"));
        QVERIFY(ui->Kep->toPlainText().endsWith(from + "\nRapid Access Mission"));

        // A newer search drops the server's row, whatever it finds.
        search("rom");
        QVERIFY(gridRows().filter("RAMX").isEmpty());
        QVERIFY(!gridRows().isEmpty());
    }

    void otherMethodsAskNoServer() {
        SlowServer server;
        server.release();
        listServers(server.address() + "\n");
        termora::testing::typeSearch(*ui, "ram", ui->m2);
        // An Exact search after it: its answer comes, the Related one asked nothing.
        termora::testing::typeSearch(*ui, "asap", ui->m1);
        QTRY_VERIFY_WITH_TIMEOUT(listedKeys(*ui).contains("ASAPX"), 5000);
        const auto requests = server.requests();
        QVERIFY(std::find(requests.begin(), requests.end(), "DEFINE * ram") == requests.end());
    }

    void theDialogWritesTheList() {
        termora::testing::DialogScript dialogs;
        QString problems;
        dialogs.onModal = [&](QDialog& dialog) {
            dialog.show();
            auto* text = dialog.findChild<QPlainTextEdit*>("servers");
            for (const char* line : {"dict://dict.team.example/glossary", "ftp://nowhere"}) {
                QTest::keyClicks(text, line);
                QTest::keyClick(text, Qt::Key_Return);
            }
            QTest::keyClicks(text, "# a note");
            problems = dialog.findChild<QLabel*>("problems")->text();
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save), Qt::LeftButton);
            return dialog.result();
        };
        QTest::mouseClick(m_page->findChild<QPushButton*>("dictServers"), Qt::LeftButton);
        QCOMPARE(dialogs.modalClasses, QStringList{"termora::DictServersDialog"});
        QCOMPARE(problems, QString("line 2: not a DICT server's address (dict://server/database) (skipped)"));
        QFile written(QString::fromStdString(termora::paths::userConfigFolder()) + "dict-servers");
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("dict://dict.team.example/glossary\nftp://nowhere\n# a note\n"));

        // Opened again, it shows the list as written.
        dialogs.onModal = [&](QDialog& dialog) {
            problems = dialog.findChild<QPlainTextEdit*>("servers")->toPlainText();
            return int(QDialog::Rejected);
        };
        QTest::mouseClick(m_page->findChild<QPushButton*>("dictServers"), Qt::LeftButton);
        QCOMPARE(problems, QString("dict://dict.team.example/glossary\nftp://nowhere\n# a note\n"));
    }
};

QTEST_MAIN(RemoteMeaningsTest)
#include "RemoteMeaningsTest.moc"
