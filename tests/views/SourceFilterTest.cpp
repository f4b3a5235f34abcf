// The dictionary page's filter by source, as a person uses it: the choice
// "Source" (a click into its list, or Alt+U and the arrow keys) narrows the
// Classic list, the Modern grid, the counter and the expansion view to the
// built-in dictionary, the user's entries, one file or one domain; it is
// kept for the next page, and a file dropped into the folder joins it.

#include "common/DictionaryInput.h"
#include "common/DictionaryPageFixture.h"
#include "common/ItemViewInput.h"
#include "controls/CounterText.h"
#include "base/TermoraConstants.h"
#include "platform/Registry.h"

#include <QAbstractItemView>
#include <QtTest>

class SourceFilterTest : public QObject, termora::testing::DictionaryPageFixture {
    Q_OBJECT

private:
    // Opens the choice's list with a click, goes to the item with the arrow
    // keys and takes it with Enter.
    bool chooseSource(const QString& label) {
        const int row = ui->cmbSource->findText(label);
        if (row < 0) return false;
        QTest::mouseClick(ui->cmbSource, Qt::LeftButton);
        QAbstractItemView* items = ui->cmbSource->view();
        if (!QTest::qWaitForWindowExposed(items->window())) return false;
        QTest::keyClick(items, Qt::Key_Home);
        for (int i = 0; i < row; ++i) QTest::keyClick(items, Qt::Key_Down);
        QTest::keyClick(items, Qt::Key_Return);
        QCoreApplication::processEvents();
        return ui->cmbSource->currentText() == label && !items->window()->isVisible();
    }

    QStringList offeredSources() const {
        QStringList labels;
        for (int i = 0; i < ui->cmbSource->count(); ++i) labels << ui->cmbSource->itemText(i);
        return labels;
    }

    QStringList gridRows() const {
        QStringList rows;
        const QAbstractItemModel& model = *ui->Grid->model();
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 0).data().toString() + " = " + model.index(row, 1).data().toString();
        return rows;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_data.isValid());
        QVERIFY(writeUserFile("New.txt", "ZSAP\tZed Sap\nASAP\tAnother Sap\n"));
        QVERIFY(writeUserFile("dictionaries/team.csv",
                              "key,meaning,domain\nASAP,Acute Stress,medicine\nSAPZ,Sap Zone,forestry\n"));
        readUserFiles();
        m_source->watchUserFiles();
    }
    void init() { QVERIFY(showPage()); }
    void cleanup() {
        closePage();
        termora::registry::WriteUserRegString(QString::fromLatin1(termora::constants::kRegistryKey) + "\\Termora",
                                              "SourceFilter", QString());
    }

    void theChoicesAreTheSetsTheFilesAndTheDomains() {
        QCOMPARE(offeredSources(), (QStringList{"All Sources", "Built-in", "Your Entries", "New.txt",
                                                "dictionaries/team.csv", "Domain: forestry", "Domain: medicine"}));
        QCOMPARE(ui->cmbSource->currentText(), QString("All Sources"));
        QCOMPARE(ui->cmbSource->accessibleName(), QString("Source"));
    }

    // Each source chosen after a search: the keys listed, the counter, and
    // the first key's meanings in the view (ASAP comes first where listed).
    void eachSourceNarrowsTheListTheCounterAndTheView_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("meanings");
        const QString builtIn = "<1> As Soon As Possible \n<2> Army Substance Abuse Program \n<3> Always Say A Prayer";
        QTest::newRow("all") << "All Sources" << QStringList{"ASAP", "ISAPI", "SAP", "SAPZ", "ZSAP"}
                             << builtIn + " \n<4> Another Sap \n<5> Acute Stress [medicine]";
        QTest::newRow("built-in") << "Built-in" << QStringList{"ASAP", "ISAPI", "SAP"} << builtIn;
        QTest::newRow("yours") << "Your Entries" << QStringList{"ASAP", "SAPZ", "ZSAP"}
                               << "<4> Another Sap \n<5> Acute Stress [medicine]";
        QTest::newRow("New.txt") << "New.txt" << QStringList{"ASAP", "ZSAP"} << "<4> Another Sap";
        QTest::newRow("a CSV file") << "dictionaries/team.csv" << QStringList{"ASAP", "SAPZ"}
                                    << "<5> Acute Stress [medicine]";
        QTest::newRow("a domain") << "Domain: medicine" << QStringList{"ASAP"} << "<5> Acute Stress [medicine]";
        QTest::newRow("another domain") << "Domain: forestry" << QStringList{"SAPZ"} << "Sap Zone [forestry]";
    }
    void eachSourceNarrowsTheListTheCounterAndTheView() {
        QFETCH(QString, source);
        QFETCH(QStringList, keys);
        QFETCH(QString, meanings);
        termora::testing::typeSearch(*ui, "sap", ui->m2);
        QVERIFY(chooseSource(source));
        QCOMPARE(termora::testing::listedKeys(*ui), keys);
        QCOMPARE(ui->NI->text(), termora::counterText(1, int(keys.size())));
        QCOMPARE(ui->Kep->toPlainText(), meanings);
        // The user's meanings keep their colour where they are shown.
        QCOMPARE(m_page->findChild<QLabel*>("ownMeanings")->isVisible(), meanings.contains("<4>") ||
                                                                            meanings.contains("<5>") ||
                                                                            meanings.contains("Zone"));
        // A search made with the source chosen is narrowed alike.
        termora::testing::typeSearch(*ui, "sap", ui->m2);
        QCOMPARE(termora::testing::listedKeys(*ui), keys);
    }

    void theModernGridShowsTheMeaningsOfTheSourceChosen() {
        QTest::mouseClick(ui->vsModern, Qt::LeftButton);
        termora::testing::typeSearch(*ui, "sap", ui->m2);
        QVERIFY(chooseSource("dictionaries/team.csv"));
        QCOMPARE(gridRows(), (QStringList{"ASAP = <5> Acute Stress [medicine]", "SAPZ = Sap Zone [forestry]"}));
        QCOMPARE(ui->NI->text(), termora::counterText(2));
        termora::testing::clickRow(*ui->Grid, 0);
        QCOMPARE(ui->Kep->toPlainText(), QString("<5> Acute Stress [medicine]"));
        QCOMPARE(ui->NI->text(), termora::counterText(1, 2));
        // Sorted by the meanings shown, not by the whole entries'.
        termora::testing::clickSection(*ui->Grid->horizontalHeader(), 1);
        QCOMPARE(gridRows(), (QStringList{"ASAP = <5> Acute Stress [medicine]", "SAPZ = Sap Zone [forestry]"}));
        termora::testing::clickSection(*ui->Grid->horizontalHeader(), 1);
        QCOMPARE(gridRows(), (QStringList{"SAPZ = Sap Zone [forestry]", "ASAP = <5> Acute Stress [medicine]"}));
        QVERIFY(chooseSource("All Sources"));
        QCOMPARE(ui->Grid->model()->rowCount(), 5);
        QTest::mouseClick(ui->vsClassic, Qt::LeftButton);
    }

    void theKeyboardReachesTheChoice() {
        termora::testing::typeSearch(*ui, "sap", ui->m2);
        QTest::keyClick(m_page.get(), Qt::Key_U, Qt::AltModifier);
        QVERIFY(ui->cmbSource->hasFocus());
        QTest::keyClick(ui->cmbSource, Qt::Key_Down);
        QCOMPARE(ui->cmbSource->currentText(), QString("Built-in"));
        QCOMPARE(termora::testing::listedKeys(*ui), (QStringList{"ASAP", "ISAPI", "SAP"}));
    }

    void theChoiceIsKeptForTheNextPage() {
        QVERIFY(chooseSource("Domain: forestry"));
        closePage();
        QVERIFY(showPage());
        QCOMPARE(ui->cmbSource->currentText(), QString("Domain: forestry"));
        termora::testing::typeSearch(*ui, "sap", ui->m2);
        QCOMPARE(termora::testing::listedKeys(*ui), QStringList{"SAPZ"});
    }

    // A glossary dropped into the folder: the choice offers it and its
    // domain once the files are read again, and the next search finds its
    // keys under it.
    void aFileDroppedJoinsTheChoices() {
        QVERIFY(writeUserFile("dictionaries/ops.csv", "key,meaning,domain\nSAPQ,Sap Quiet,aviation\n"));
        QTRY_VERIFY_WITH_TIMEOUT(offeredSources().contains("dictionaries/ops.csv"), 10000);
        QVERIFY(offeredSources().contains("Domain: aviation"));
        QVERIFY(chooseSource("dictionaries/ops.csv"));
        termora::testing::typeSearch(*ui, "sap", ui->m2);
        QCOMPARE(termora::testing::listedKeys(*ui), QStringList{"SAPQ"});
        QCOMPARE(ui->Kep->toPlainText(), QString("Sap Quiet [aviation]"));
        // Removed again, it is no longer offered, and all sources are shown.
        QVERIFY(QFile::remove(m_data.filePath("dictionaries/ops.csv")));
        QTRY_VERIFY_WITH_TIMEOUT(!offeredSources().contains("dictionaries/ops.csv"), 10000);
        QCOMPARE(ui->cmbSource->currentText(), QString("All Sources"));
    }
};

QTEST_MAIN(SourceFilterTest)
#include "SourceFilterTest.moc"
