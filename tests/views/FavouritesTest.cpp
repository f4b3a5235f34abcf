// The favourites as a person keeps them: the star of the dictionary page
// clicked where it is drawn keeps the key in view with its meanings and lets
// it go again; the Favourites page lists them (after a restart too),
// searches one again, removes one, exports them; a favourites file that is
// damaged or cannot be read loses nothing.

#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/FixtureStore.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFiles.h"
#include "platform/UserDataFolder.h"
#include "store/DictionarySource.h"
#include "store/Favourites.h"
#include "store/UserEntries.h"
#include "views/DictionaryPage.h"
#include "views/FavouritesFile.h"
#include "views/FavouritesPage.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using termora::DictionaryPage;
using termora::DictionarySource;
using termora::FavouritesPage;
using termora::testing::DictionaryControls;

namespace {

// A left click where the window draws the widget, as the window system
// delivers it: whatever covers the widget there would take it.
void clickOnWindow(QWidget& widget) {
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, widget.rect().center()));
}

// The rows the Favourites page shows: key and meanings.
QList<QStringList> shownRows(const FavouritesPage& page) {
    const auto* list = page.findChild<QTableView*>(QStringLiteral("FavList"));
    QList<QStringList> rows;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        rows.append({list->model()->index(r, 0).data().toString(), list->model()->index(r, 1).data().toString()});
    }
    return rows;
}

}  // namespace

class FavouritesTest : public QObject {
    Q_OBJECT

private:
    QString m_file = termora::favourites::userFilePath();
    std::optional<DictionarySource> m_source;
    std::unique_ptr<DictionaryPage> m_page;
    std::optional<DictionaryControls> ui;

    // A fresh page, as a new window (or a restart) shows it.
    void openPage() {
        ui.reset();
        m_page = std::make_unique<DictionaryPage>(*m_source);
        ui.emplace(*m_page);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }

    void search(const QString& text) { termora::testing::typeSearch(*ui, text); }

    std::unique_ptr<FavouritesPage> openList() {
        auto list = std::make_unique<FavouritesPage>();
        list->show();
        return list;
    }

    void selectRow(FavouritesPage& page, int row) {
        auto* list = page.findChild<QTableView*>(QStringLiteral("FavList"));
        termora::testing::clickRow(*list, row);
    }

private slots:
    void init() {
        QFile::remove(m_file);
        m_source.emplace(termora::DictionaryReader(termora::fixture::store().entries(), termora::paths::userDataFolder(),
                                                   termora::paths::userCacheFolder()));
        openPage();
    }
    void cleanup() {
        ui.reset();
        m_page.reset();
        m_source.reset();
        QFile::remove(m_file);
    }

    void theStarKeepsAKeyAcrossARestartAndLetsItGo() {
        search("asap");
        QVERIFY(!ui->Fav->isChecked());
        clickOnWindow(*ui->Fav);
        QVERIFY(ui->Fav->isChecked());
        const QList<QStringList> kept = {
            {"ASAP", "<1> As Soon As Possible <2> Army Substance Abuse Program <3> Always Say A Prayer"}};
        QCOMPARE(shownRows(*openList()), kept);

        // Another key kept beside it; a new window shows both, the star of each lit.
        search("ram");
        clickOnWindow(*ui->Fav);
        openPage();
        search("asap");
        QVERIFY(ui->Fav->isChecked());
        QCOMPARE(shownRows(*openList()).size(), 2);

        clickOnWindow(*ui->Fav);
        QVERIFY(!ui->Fav->isChecked());
        QCOMPARE(shownRows(*openList()), (QList<QStringList>{{"RAM", "Random Access Memory"}}));
        // Ctrl+D does what the star does.
        search("ram");
        QVERIFY(ui->Fav->isChecked());
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        QTest::keyClick(m_page.get(), Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(!ui->Fav->isChecked());  // a shortcut clicks the button a moment later, as it shows it pressed
        QVERIFY(shownRows(*openList()).isEmpty());
    }

    void theStarIsOffWithoutAKeyInView() {
        QVERIFY(!ui->Fav->isEnabled());
        search("zzzzzz");
        QVERIFY(!ui->Fav->isEnabled());
        search("ram");
        QVERIFY(ui->Fav->isEnabled());
    }

    // What the dictionary shows of a favourite's key stays as it was: the
    // loader reads the favourites file and adds no meaning twice.
    void aFavouriteAddsNoMeaningToTheSearch() {
        search("asap");
        const QString before = ui->Kep->toPlainText();
        clickOnWindow(*ui->Fav);
        m_source->reload();
        QVERIFY(m_source->takeBadLines().empty());
        search("asap");
        QCOMPARE(ui->Kep->toPlainText(), before);
        QVERIFY(!m_source->current()->own() || m_source->current()->addedMeanings() == 0);
    }

    void theListSearchesAgainAndRemoves() {
        for (const char* key : {"asap", "ram", "xii"}) {
            search(key);
            clickOnWindow(*ui->Fav);
        }
        const auto list = openList();
        QSignalSpy searched(list.get(), &FavouritesPage::searchRequested);
        auto* table = list->findChild<QTableView*>(QStringLiteral("FavList"));
        selectRow(*list, 1);
        QTest::keyClick(table, Qt::Key_Return);
        // A double-click arrives as a click and then the second press.
        const QPoint third = table->visualRect(table->model()->index(2, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(searched.size(), 2);
        QCOMPARE(searched.at(0).at(0).toString(), QString("RAM"));
        QCOMPARE(searched.at(1).at(0).toString(), QString("XII"));

        selectRow(*list, 0);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(shownRows(*list).size(), 2);
        QCOMPARE(shownRows(*list).first().first(), QString("RAM"));
        clickOnWindow(*list->findChild<QPushButton*>(QStringLiteral("FavRemove")));
        QCOMPARE(shownRows(*list).size(), 1);
        QCOMPARE(termora::favourites::read(m_file).size(), 1u);
        QCOMPARE(termora::favourites::read(m_file).front().key, std::string("XII"));
    }

    void exportWritesBothFormats_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("csv") << "kept.csv"
                             << QByteArray("key,meaning\r\nRAM,Random Access Memory\r\n"
                                           "ASAP,<1> As Soon As Possible <2> Army Substance Abuse Program <3> Always "
                                           "Say A Prayer\r\n");
        QTest::newRow("markdown") << "kept.md"
                                  << QByteArray("| Key | Meanings |\n| --- | --- |\n| RAM | Random Access Memory |\n"
                                                "| ASAP | As Soon As Possible<br>Army Substance Abuse Program<br>"
                                                "Always Say A Prayer |\n");
    }
    void exportWritesBothFormats() {
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        for (const char* key : {"ram", "asap"}) {
            search(key);
            clickOnWindow(*ui->Fav);
        }
        QTemporaryDir folder;
        termora::testing::DialogScript dialogs;
        dialogs.fileAnswers.enqueue(folder.filePath(name));
        const auto list = openList();
        clickOnWindow(*list->findChild<QPushButton*>(QStringLiteral("FavExport")));
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(termora::testing::readFile(folder.filePath(name)), expected);
    }

    // A record the loader cannot read is named as the other files' are,
    // and stays in the file while favourites come and go around it.
    void aDamagedFileLosesNothing() {
        const QByteArray damaged = "key,meaning\r\nXY,\"never closed\r\nZZQ,Zed\r\n";
        QVERIFY(termora::testing::writeFile(m_file, damaged));
        // A start reads the file.
        m_source.emplace(termora::DictionaryReader(termora::fixture::store().entries(), termora::paths::userDataFolder(),
                                                   termora::paths::userCacheFolder()));
        openPage();
        const std::vector<std::string> named = termora::describeBadLines(m_source->takeBadLines());
        QCOMPARE(named.size(), 1u);
        QVERIFY2(named.front().starts_with(m_file.toStdString() + ", line 2: "), named.front().c_str());

        search("ram");
        clickOnWindow(*ui->Fav);
        QCOMPARE(termora::testing::readFile(m_file), damaged + "RAM,Random Access Memory\r\n");
        QCOMPARE(shownRows(*openList()),
                 (QList<QStringList>{{"ZZQ", "Zed"}, {"RAM", "Random Access Memory"}}));
        clickOnWindow(*ui->Fav);
        QCOMPARE(termora::testing::readFile(m_file), damaged);
    }

    // A file that cannot be read is not replaced: the person is told, the
    // star shows it was not kept.
    void anUnreadableFileIsLeftAsItIs_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("zero bytes") << "zero bytes";
    }
    void anUnreadableFileIsLeftAsItIs() {
        QFETCH(QString, kind);
        if (kind == u"zero bytes") {
            QVERIFY(termora::testing::writeFile(m_file, QByteArray("A,a\r\n\0\r\n", 8)));
        } else {
            QVERIFY(termora::testing::putInPlaceOfFile(m_file, kind));
        }
        const auto removeFolder = qScopeGuard([&] { QDir(m_file).removeRecursively(); });
        const QFileInfo before(m_file);
        termora::testing::DialogScript dialogs;
        search("ram");
        clickOnWindow(*ui->Fav);
        QVERIFY(!ui->Fav->isChecked());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().text.startsWith(QStringLiteral("Cannot open file \"%1\".").arg(m_file)),
                 qPrintable(dialogs.messages.first().text));
        const QFileInfo after(m_file);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.isFile(), before.isFile());
        // The list says why it shows nothing.
        const auto list = openList();
        QVERIFY(list->findChild<QLabel*>(QStringLiteral("FavFile"))->text().startsWith(QStringLiteral("Cannot open file")));
    }
};

QTEST_MAIN(FavouritesTest)
#include "FavouritesTest.moc"
