// The dictionary page driven as a person drives it, with the mouse and the
// keyboard, over the fixture store; checked by what the page shows.

#include "common/Controls.h"
#include "common/DictionaryControls.h"
#include "common/DictionaryInput.h"
#include "common/FixtureStore.h"
#include "common/ItemViewInput.h"
#include "common/ReadableColour.h"
#include "common/ScriptedDialogs.h"
#include "views/DictionaryPage.h"
#include "store/DictionarySource.h"
#include "views/ResultGridModel.h"
#include "views/ResultListModel.h"

#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>

#include <optional>

using termora::DictionaryPage;
using termora::ResultGridModel;
using termora::testing::clickItem;
using termora::testing::clickRow;
using termora::testing::clickSection;
using termora::testing::columnsInView;
using termora::testing::drawnHighlighted;
using termora::testing::listedKeys;
using termora::testing::onScreen;
using termora::testing::rightClick;

namespace {

// Checks the buttons named t0 to t19 and returns the numbers of the enabled ones, ascending. t0 is
// the "All" filter.
QStringList enabledLengthButtons(DictionaryPage& page) {
    QStringList enabled;
    for (int n = 0; n < 20; ++n) {
        if (page.findChild<QPushButton*>(QStringLiteral("t%1").arg(n))->isEnabled()) enabled << QString::number(n);
    }
    return enabled;
}

// Used to prove that exactly one of the four method buttons stays checked.
QStringList checkedMethods(DictionaryPage& page) {
    QStringList checked;
    for (const char* name : {"m1", "m2", "m3", "m4"}) {
        if (page.findChild<QRadioButton*>(name)->isChecked()) checked << name;
    }
    return checked;
}

// The grid's keys in the order they are shown.
QStringList gridKeys(const QTableView& grid) {
    QStringList keys;
    // Column 0 of the view's model holds the key.
    for (int row = 0; row < grid.model()->rowCount(); ++row) keys << grid.model()->index(row, 0).data().toString();
    return keys;
}

}  // namespace

class DictionaryPageTest : public QObject {
    Q_OBJECT

private:
    // Shared by every test. The page and its controls are rebuilt in init.
    termora::DictionarySource m_source{termora::DictionaryReader(termora::fixture::store().entries())};
    std::unique_ptr<DictionaryPage> m_page;
    // Optional because DictionaryControls is built from a page, so it can only be set up after the
    // page exists.
    std::optional<termora::testing::DictionaryControls> ui;

    // A null method leaves the chosen method as it is.
    void search(const QString& text, QRadioButton* method = nullptr) {
        termora::testing::typeSearch(*ui, text, method);
    }

    void clickKey(const QString& key) { QVERIFY2(termora::testing::clickListedKey(*ui, key), qPrintable(key)); }

    void clickGridKey(const QString& key) {
        // indexOf gives -1 when the key is not shown, which fails with the key as the message.
        const int row = int(gridKeys(*ui->Grid).indexOf(key));
        QVERIFY2(row >= 0, qPrintable(key));
        clickRow(*ui->Grid, row);
    }

    // Looks at what is drawn, not at the selection model. Returns the first highlighted row's key,
    // or an empty string if no row is drawn highlighted.
    QString highlightedGridKey() {
        for (int row = 0; row < ui->Grid->model()->rowCount(); ++row) {
            if (drawnHighlighted(*ui->Grid, ui->Grid->model()->index(row, 0)))
                return ui->Grid->model()->index(row, 0).data().toString();
        }
        return QString();
    }

    // The length filter's caption in its colour, readable on the page.
    bool filterCaptionReads(const QColor& designed, double minimum) const {
        // Compares the ls label's text colour with the designed colour, drawn over its background,
        // at the given minimum contrast.
        const QPalette& palette = ui->ls->palette();
        return termora::testing::isReadableFormOf(palette.color(QPalette::WindowText), designed,
                                                 palette.color(QPalette::Window), minimum);
    }

    // Steps the column number with the arrow keys, as its field cannot be typed into.
    void setColumnNumber(int columns) {
        QLineEdit* field = m_page->findChild<QLineEdit*>("JK");
        // The click gives the field focus, but the keys are sent to K.
        QTest::mouseClick(field, Qt::LeftButton);
        while (field->text().toInt() != columns)
            QTest::keyClick(ui->K, field->text().toInt() < columns ? Qt::Key_Up : Qt::Key_Down);
    }

    QWidget* suggestionPanel() const { return m_page->findChild<QWidget*>("suggestions"); }

    // The keys suggested as the buttons show them, in their order.
    QStringList suggestedKeys() const {
        QStringList keys;
        // Walks suggestion0, suggestion1 and so on, and stops at the first button that is missing
        // or hidden.
        for (int i = 0;; ++i) {
            auto* button = suggestionPanel()->findChild<QPushButton*>(QStringLiteral("suggestion%1").arg(i));
            if (button == nullptr || !button->isVisible()) return keys;
            keys << button->text();
        }
    }

    QPushButton* suggestionButton(const QString& key) const {
        // nullptr if no visible button carries that text.
        for (auto* button : suggestionPanel()->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == key) return button;
        }
        return nullptr;
    }

private slots:
    void init() {
        m_page = std::make_unique<DictionaryPage>(m_source);
        ui.emplace(*m_page);
        m_page->show();
        // The Tab and Space steps need the page to be the active window, not just exposed.
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    }
    void cleanup() {
        // ui points at the page's widgets, so it is dropped before the page.
        ui.reset();
        m_page.reset();
    }

    // Return only queues the search. Until events are processed, the counter still shows the old
    // "[ 0 ]". Afterwards it shows the one ASAP hit and its three meanings. The Cari button queues
    // in the same way.
    void runExecutesAfterTheRequestingHandlerReturns() {
        QTest::keyClicks(ui->Find, "asap");
        QTest::keyClick(ui->Find, Qt::Key_Return);
        QCOMPARE(m_page->pendingSearches(), 1);
        QCOMPARE(ui->NI->text(), QString("[ 0 ]"));  // the handler saw the old results
        QCoreApplication::processEvents();
        QCOMPARE(m_page->pendingSearches(), 0);
        QCOMPARE(listedKeys(*ui), QStringList{"ASAP"});
        QCOMPARE(ui->NI->text(), QString("[ 1 / 1 ]"));
        QCOMPARE(ui->Kep->toPlainText(),
                 QString("<1> As Soon As Possible \n<2> Army Substance Abuse Program \n<3> Always Say A Prayer"));

        QTest::mouseClick(ui->Cari, Qt::LeftButton);
        QCOMPARE(m_page->pendingSearches(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(m_page->pendingSearches(), 0);
    }

    // With Auto Search on, each edit queues one search and Return queues one more: four letters
    // plus Return give 5. Once run, the list shows the result for the final text.
    void autoSearchRunsOncePerChangeWithTheTextOfItsTime() {
        QTest::mouseClick(ui->Auto, Qt::LeftButton);
        QCOMPARE(m_page->pendingSearches(), 0);  // clicking Auto Search itself does not search
        ui->Find->setFocus();
        QTest::keyClicks(ui->Find, "asap");
        QTest::keyClick(ui->Find, Qt::Key_Return);
        QCOMPARE(m_page->pendingSearches(), 5);
        QCoreApplication::processEvents();
        QCOMPARE(listedKeys(*ui), QStringList{"ASAP"});

        // Escape empties the box, and with Auto Search on that empty text is searched too.
        QTest::keyClick(ui->Find, Qt::Key_Escape);  // empties the box, which searches again
        QCOMPARE(ui->Find->text(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(listedKeys(*ui), QStringList{});
        QCOMPARE(ui->NI->text(), QString("[ 0 ]"));
    }

    // Without Auto Search, Escape only empties the box: the 5 RAM hits stay listed.
    void escapeWithoutAutoSearchKeepsTheResults() {
        search("ram");
        QTest::keyClick(ui->Find, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(ui->Find->text(), QString());
        QCOMPARE(m_page->resultList().rowCount(), 5);
    }

    void methodsListTheirHitsSorted_data() {
        // Exact matches a prefix in any case, and a spelling stored more than once is numbered,
        // with the spelling typed listed first. Related matches anywhere in the key, Containing
        // Text matches the shown meanings, and Anagram matches the letters in any order, ignoring
        // marks such as the full stop.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("exact prefix, any case") << "m1" << "abl" << QStringList{"AbL [1]", "ABL [2]", "ABLE"};
        QTest::newRow("the spelling typed first") << "m1" << "ABL" << QStringList{"ABL [2]", "AbL [1]", "ABLE"};
        QTest::newRow("exact over other initials") << "m1" << "3d"
                                                   << QStringList{"3D", "3DC", "3DES", "3DIF", "3DML", "3DRAM"};
        QTest::newRow("related") << "m2" << "sap" << QStringList{"ASAP", "ISAPI", "SAP"};
        QTest::newRow("containing text") << "m3" << "<12>" << QStringList{"XII"};
        QTest::newRow("anagram") << "m4" << "mta"
                                 << QStringList{"AMT", "atm [1]", "ATM [2]", "atm.", "MAT", "MTA", "TAM", "TMA"};
        QTest::newRow("key stored twice") << "m1" << "blue" << QStringList{"BLUE", "BLUE"};
        QTest::newRow("nothing found") << "m1" << "zzz" << QStringList{};
        QTest::newRow("a character the dictionary cannot hold") << "m2" << QString::fromUtf8("\xe6\x97\xa5")
                                                                << QStringList{};
    }
    void methodsListTheirHitsSorted() {
        QFETCH(QString, method);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        search(text, m_page->findChild<QRadioButton*>(method));
        QCOMPARE(listedKeys(*ui), keys);
        // The grid always holds the same number of rows as the list.
        QCOMPARE(m_page->resultGrid().rowCount(), keys.size());
        // With no hits: the counter reads "[ 0 ]", no meaning is shown, and every length button is
        // disabled.
        if (keys.isEmpty()) {
            QCOMPARE(ui->NI->text(), QString("[ 0 ]"));
            QCOMPARE(ui->Kep->toPlainText(), QString());
            QCOMPARE(enabledLengthButtons(*m_page), QStringList{});
        }
    }

    // A term as people write it finds its keys, and the page says what it
    // searched instead; what was found as typed says nothing.
    void aTermAsWrittenFindsItsKeysWithANote_data() {
        // note is the text the searchNote label must show. An empty note means the label must be
        // hidden.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("note");
        QTest::newRow("plural") << "m1" << "ATMs" << QStringList{"ATM [2]", "atm [1]", "atm."}
                                << "Showing results for ATM";
        QTest::newRow("full stops") << "m1" << "A.S.A.P." << QStringList{"ASAP"} << "Showing results for ASAP";
        QTest::newRow("quotes and comma, Related") << "m2" << QString::fromUtf8("\u201csap\u201d,")
                                                   << QStringList{"ASAP", "ISAPI", "SAP"} << "Showing results for sap";
        QTest::newRow("as typed") << "m1" << "asap" << QStringList{"ASAP"} << "";
    }
    void aTermAsWrittenFindsItsKeysWithANote() {
        QFETCH(QString, method);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        QFETCH(QString, note);
        auto* shownNote = m_page->findChild<QLabel*>("searchNote");
        // Leaves a note showing, so the "as typed" row proves a later search hides it.
        search("A.S.A.P.");  // a note shown before
        search(text, m_page->findChild<QRadioButton*>(method));
        QCOMPARE(listedKeys(*ui), keys);
        QCOMPARE(shownNote->isVisible(), !note.isEmpty());
        if (!note.isEmpty()) QCOMPARE(shownNote->text(), note);
        // A search that finds something never shows suggestions.
        QVERIFY(!suggestionPanel()->isVisible());
    }

    // A search that finds nothing shows the keys it may have meant where the
    // results would be; a click on one, or Tab and Space, searches it.
    void aMissSuggestsKeysThatAClickOrTheKeyboardSearches() {
        // "ASAPP" finds nothing, and the panel offers ASAP, ISAPI and SAP. Clicking one writes it
        // into Find, and the queued search runs it.
        search("ASAPP");
        QCOMPARE(listedKeys(*ui), QStringList{});
        QVERIFY(suggestionPanel()->isVisible());
        QCOMPARE(suggestedKeys(), (QStringList{"ASAP", "ISAPI", "SAP"}));
        QTest::mouseClick(suggestionButton("SAP"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(ui->Find->text(), QString("SAP"));
        QCOMPARE(listedKeys(*ui), QStringList{"SAP"});
        QCOMPARE(ui->Kep->toPlainText(), QString("Service Access Point"));
        QVERIFY(!suggestionPanel()->isVisible());

        search("RAMM");
        QCOMPARE(suggestedKeys(), (QStringList{"RAM", "RAML", "RAMP"}));
        ui->Find->setFocus();
        // Tab from Find lands on the first suggestion. Tab again moves to the second, RAML, and
        // Space presses it.
        QTest::keyClick(ui->Find, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), suggestionButton("RAM"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(ui->Find->text(), QString("RAML"));
        QCOMPARE(listedKeys(*ui), QStringList{"RAML"});

        // Nothing near: no panel.
        search("qqqqzzzz");
        QVERIFY(!suggestionPanel()->isVisible());
    }

    // Same Length is enabled only while Anagram is the chosen method. Neither switching method nor
    // clicking Same Length starts a search.
    void sameLengthFollowsTheAnagramMethod() {
        QVERIFY(!ui->chkSame->isEnabled());
        QTest::mouseClick(ui->m4, Qt::LeftButton);
        QVERIFY(ui->chkSame->isEnabled());
        QTest::mouseClick(ui->chkSame, Qt::LeftButton);
        QTest::mouseClick(ui->m2, Qt::LeftButton);
        QVERIFY(!ui->chkSame->isEnabled());
        QVERIFY(!ui->chkSame->isChecked());  // its checked state survives
        QCOMPARE(m_page->pendingSearches(), 0);
    }

    void lengthButtonsFilterTheList() {
        // A length button before any search sets the caption to "( 7 )" but lists nothing.
        QTest::mouseClick(ui->t(7), Qt::LeftButton);  // before any search
        QCOMPARE(ui->ls->text(), QString("( 7 )"));
        QCOMPARE(ui->NI->text(), QString("[ 0 ]"));

        // All eight anagram hits of "mta" have three letters, so only t0 and t3 are enabled. A new
        // search resets the caption to "( All )".
        search("mta", ui->m4);
        QCOMPARE(enabledLengthButtons(*m_page), (QStringList{"0", "3"}));
        QCOMPARE(ui->ls->text(), QString("( All )"));
        QTest::mouseClick(ui->t(3), Qt::LeftButton);
        QCOMPARE(ui->ls->text(), QString("( 3 )"));
        // Filtering keeps all 8 hits and selects the first, AMT, whose meaning is "Amount".
        QCOMPARE(m_page->resultList().rowCount(), 8);
        QCOMPARE(ui->NI->text(), QString("[ 1 / 8 ]"));
        QCOMPARE(ui->Kep->toPlainText(), QString("Amount"));

        // After this click the same search also lists shorter keys: four of two letters, 13 hits
        // in all under "( All )".
        QTest::mouseClick(ui->chkSame, Qt::LeftButton);
        search("mta");
        QTest::mouseClick(ui->t(2), Qt::LeftButton);
        QCOMPARE(listedKeys(*ui), (QStringList{"AM", "M&A", "T-M", "TA"}));
        QTest::mouseClick(ui->t(0), Qt::LeftButton);
        QCOMPARE(ui->ls->text(), QString("( All )"));
        QCOMPARE(m_page->resultList().rowCount(), 13);
    }

    // One look-up as a person makes it: type, click, change method and view,
    // sort, copy; checked by the counter, the meanings and the clipboard.
    void aPersonLooksUpComparesAndCopies() {
        // RAM is first of 5 and selected. RAMP is the fifth, so clicking it gives "[ 5 / 5 ]".
        search("ram");
        QCOMPARE(ui->NI->text(), QString("[ 1 / 5 ]"));
        QCOMPARE(ui->Kep->toPlainText(), QString("Random Access Memory"));
        clickKey("RAMP");
        QCOMPARE(ui->NI->text(), QString("[ 5 / 5 ]"));
        QCOMPARE(ui->Kep->toPlainText(), QString("Ramp Up"));

        search("sap", ui->m2);
        QCOMPARE(listedKeys(*ui), (QStringList{"ASAP", "ISAPI", "SAP"}));
        QCOMPARE(ui->NI->text(), QString("[ 1 / 3 ]"));
        // Copy copies every numbered meaning of the selected key, ASAP.
        QTest::mouseClick(ui->Copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("<1> As Soon As Possible \n<2> Army Substance Abuse Program \n<3> Always Say A Prayer"));

        // In Modern view with nothing selected, the counter shows only the total.
        QTest::mouseClick(ui->vsModern, Qt::LeftButton);
        QCOMPARE(ui->NI->text(), QString("[ 3 ]"));
        clickSection(*ui->Grid->horizontalHeader(), ResultGridModel::cAbr);  // sorted by it already: reversed
        QCOMPARE(gridKeys(*ui->Grid), (QStringList{"SAP", "ISAPI", "ASAP"}));
        // After the reverse sort, SAP is the first row, so its place is 1 of 3.
        clickGridKey("SAP");
        QCOMPARE(ui->NI->text(), QString("[ 1 / 3 ]"));
        QCOMPARE(ui->Kep->toPlainText(), QString("Service Access Point"));
        // A right-click on the meaning copies it too.
        rightClick(*ui->Kep->viewport());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Service Access Point"));

        QTest::mouseClick(ui->vsClassic, Qt::LeftButton);
        // Back in Classic, nothing is selected. ISAPI is then counted at its list place, 2 of 3.
        QCOMPARE(ui->NI->text(), QString("[ 3 ]"));
        clickKey("ISAPI");
        QCOMPARE(ui->NI->text(), QString("[ 2 / 3 ]"));
        QCOMPARE(ui->Kep->toPlainText(), QString("Internet Server Application Programming Interface"));
    }

    void clickingTheChosenMethodKeepsItChosen_data() {
        // counter is what a search of text shows after the method button has been clicked a second
        // time.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("counter");
        QTest::newRow("Exact") << "m1" << "sap" << "[ 1 / 1 ]";
        QTest::newRow("Related") << "m2" << "sap" << "[ 1 / 3 ]";
        QTest::newRow("Containing Text") << "m3" << "<12>" << "[ 1 / 1 ]";
        QTest::newRow("Anagram, Same Length") << "m4" << "mta" << "[ 1 / 8 ]";
    }
    void clickingTheChosenMethodKeepsItChosen() {
        QFETCH(QString, method);
        QFETCH(QString, text);
        QFETCH(QString, counter);
        auto* button = m_page->findChild<QRadioButton*>(method);
        // Chooses the method first if it is not already chosen.
        if (!button->isChecked()) QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);  // the one already chosen
        QCOMPARE(checkedMethods(*m_page), QStringList{method});
        QCOMPARE(ui->chkSame->isEnabled(), method == "m4");
        // Clicking a method never changes the view style.
        QVERIFY(ui->vsClassic->isChecked());
        search(text);
        QCOMPARE(ui->NI->text(), counter);
    }

    void mouseClickOnAKeyShowsItsMeaningsAndPlace() {
        // The default method finds "a" and selects its first key, A, with its two meanings.
        search("a");
        const QString apple = "<1> Apple \n<2> Ampere (Satuan SI Kuat Arus Listrik)";
        const int count = m_page->resultList().rowCount();
        QCOMPARE(ui->Kep->toPlainText(), apple);

        clickKey("AADCP");
        // The counter gives the key's list index plus one, out of the total.
        const int aadcp = int(listedKeys(*ui).indexOf("AADCP")) + 1;
        QCOMPARE(ui->NI->text(), QString("[ %1 / %2 ]").arg(aadcp).arg(count));
        QCOMPARE(ui->Kep->toPlainText(), QString("<1> ASEAN Australia Development Cooperation \n"
                                                 "<2> ASEAN Aquaculture Development and Coordinating Programme"));
        QVERIFY(drawnHighlighted(*ui->SAL, ui->SAL->currentIndex()));

        for (int click = 0; click < 3; ++click) clickKey("A");  // the arranged text is never arranged again
        QCOMPARE(ui->NI->text(), QString("[ 1 / %1 ]").arg(count));
        QCOMPARE(ui->Kep->toPlainText(), apple);
        // A Control-click deselects: the place drops to 0 and the meaning stays.
        clickItem(*ui->SAL, ui->SAL->currentIndex(), Qt::ControlModifier);  // deselects: the text stays
        QCOMPARE(ui->NI->text(), QString("[ 0 / %1 ]").arg(count));
        QCOMPARE(ui->Kep->toPlainText(), apple);

        // Down from the deselected first row moves to row 2, a.s. [1].
        QTest::keyClick(ui->SAL, Qt::Key_Down);
        QCOMPARE(ui->NI->text(), QString("[ 2 / %1 ]").arg(count));
        QCOMPARE(ui->Kep->toPlainText(), QString("at sight"));  // a.s. [1]
    }

    // Modern view shows the grid and counts only the total. The filter caption is greyed and
    // checked at large-text contrast, every length button is disabled, and no meaning is shown
    // until a row is clicked.
    void modernStyleShowsTheGridAndCountsAgainstAll() {
        search("a", ui->m2);
        const int all = m_page->resultList().rowCount();
        QTest::mouseClick(ui->vsModern, Qt::LeftButton);
        QVERIFY(ui->Grid->isVisible());
        QVERIFY(!ui->SAL->isVisible());
        QCOMPARE(ui->NI->text(), QString("[ %1 ]").arg(all));
        QVERIFY(filterCaptionReads(QColor(128, 128, 128), termora::contrast::kLargeText));  // inactive
        QCOMPARE(enabledLengthButtons(*m_page), QStringList{});
        QCOMPARE(ui->Kep->toPlainText(), QString());

        // Row index 2 is the third shown row, so the counter reads "[ 3 / all ]".
        clickRow(*ui->Grid, 2);
        QCOMPARE(ui->NI->text(), QString("[ 3 / %1 ]").arg(all));
        QCOMPARE(ui->Kep->toPlainText(), QString("at sight"));  // a.s. [1]

        search("abl");  // a new search selects nothing in this style
        QCOMPARE(ui->Kep->toPlainText(), QString());
        QVERIFY(!ui->Grid->selectionModel()->hasSelection());

        QTest::mouseClick(ui->vsClassic, Qt::LeftButton);
        QVERIFY(filterCaptionReads(QColor(0, 128, 0), termora::contrast::kNormalText));
        // Back in Classic, the caption is green at normal-text contrast. The three "abl" hits have
        // lengths 3 and 4, so t0, t3 and t4 are enabled.
        QCOMPARE(enabledLengthButtons(*m_page), (QStringList{"0", "3", "4"}));
        QCOMPARE(ui->NI->text(), QString("[ 3 ]"));
    }

    // Sorting by expansion moves RAMAC from row 2 to row 4, and both the highlight and the counter
    // follow it. Reversing the order puts it back at 5 − 4 + 1 = 2.
    void theSelectionFollowsItsEntryThroughASort() {
        search("ram");
        QTest::mouseClick(ui->vsModern, Qt::LeftButton);
        QCOMPARE(gridKeys(*ui->Grid), (QStringList{"RAM", "RAMAC", "RAMDAC", "RAML", "RAMP"}));
        clickGridKey("RAMAC");
        const QString ramac = "Random Access Method of Accounting and Control";
        QCOMPARE(ui->NI->text(), QString("[ 2 / 5 ]"));
        QCOMPARE(ui->Kep->toPlainText(), ramac);

        QHeaderView* header = ui->Grid->horizontalHeader();
        clickSection(*header, ResultGridModel::cExp);
        QCOMPARE(gridKeys(*ui->Grid), (QStringList{"RAMP", "RAM", "RAMDAC", "RAMAC", "RAML"}));
        QCOMPARE(highlightedGridKey(), QString("RAMAC"));
        QCOMPARE(ui->NI->text(), QString("[ 4 / 5 ]"));
        QCOMPARE(ui->Kep->toPlainText(), ramac);

        clickSection(*header, ResultGridModel::cExp);  // reversed
        QCOMPARE(highlightedGridKey(), QString("RAMAC"));
        QCOMPARE(ui->NI->text(), QString("[ 2 / 5 ]"));
        clickGridKey("RAMAC");  // the highlighted row: nothing changes
        QCOMPARE(ui->NI->text(), QString("[ 2 / 5 ]"));
        QCOMPARE(ui->Kep->toPlainText(), ramac);

        clickGridKey("RAMP");  // each row shows its own meanings at its shown place
        QCOMPARE(ui->NI->text(), QString("[ 5 / 5 ]"));
        QCOMPARE(ui->Kep->toPlainText(), QString("Ramp Up"));
        // RAMP moves from row 5 to row 1.
        clickSection(*header, ResultGridModel::cExp);  // the last row comes first and stays in view
        QCOMPARE(highlightedGridKey(), QString("RAMP"));
        QCOMPARE(ui->NI->text(), QString("[ 1 / 5 ]"));
        // After the Control-click no row is drawn highlighted, yet RAMP's meaning stays shown.
        clickItem(*ui->Grid, ui->Grid->currentIndex(), Qt::ControlModifier);  // deselected: no place
        QCOMPARE(highlightedGridKey(), QString());
        QCOMPARE(ui->NI->text(), QString("[ 0 / 5 ]"));
        QCOMPARE(ui->Kep->toPlainText(), QString("Ramp Up"));
    }

    void selectingARowLeavesTheHeaderAsDrawn() {
        search("ram");
        QTest::mouseClick(ui->vsModern, Qt::LeftButton);
        QHeaderView* header = ui->Grid->horizontalHeader();
        // The header's pixels before any row is selected, compared after a row is selected.
        const QImage before = onScreen(*header);
        clickGridKey("RAMDAC");
        QCOMPARE(ui->NI->text(), QString("[ 3 / 5 ]"));
        QCOMPARE(onScreen(*header), before);
    }

    // Clicking Classic while it is already checked clears the selection it shows. The counter
    // returns to the total, the meaning empties, and ASAP is no longer drawn highlighted.
    void clickingTheCheckedClassicClearsTheSelectionItShows() {
        search("a");
        clickKey("ASAP");
        const QModelIndex asap = ui->SAL->currentIndex();
        QVERIFY(drawnHighlighted(*ui->SAL, asap));
        QTest::mouseClick(ui->vsClassic, Qt::LeftButton);
        QVERIFY(ui->vsClassic->isChecked());
        QCOMPARE(ui->NI->text(), QString("[ %1 ]").arg(m_page->resultList().rowCount()));
        QCOMPARE(ui->Kep->toPlainText(), QString());
        QVERIFY(!drawnHighlighted(*ui->SAL, asap));
    }

    void markersAreBoldBlueAndTheRestPlain() {
        search("a");  // "A": <1> Apple <2> Ampere (...)
        QCOMPARE(ui->Kep->toPlainText(), QString("<1> Apple \n<2> Ampere (Satuan SI Kuat Arus Listrik)"));
        const auto formatAt = [this](int position) {
            QTextCursor cursor(ui->Kep->document());
            cursor.setPosition(position + 1);  // the format of the character before the cursor
            return cursor.charFormat();
        };
        // formatAt(p) reads index p. In "<1> Apple \n<2> Ampere", indexes 0 and 3 are the '<' and
        // the blank after the first marker, and 11 and 14 are the same for the second.
        for (int position : {0, 3, 11, 14}) {
            QCOMPARE(formatAt(position).fontWeight(), int(QFont::Bold));
            QCOMPARE(formatAt(position).foreground().color(), QColor(0, 0, 255));
        }
        // Indexes 4, 9 and 15 are Apple's 'A', the blank after Apple, and Ampere's 'A'.
        for (int position : {4, 9, 15}) QVERIFY(formatAt(position).fontWeight() != int(QFont::Bold));
        // Showing the meanings leaves the cursor at the start with nothing selected.
        QVERIFY(!ui->Kep->textCursor().hasSelection());
        QCOMPARE(ui->Kep->textCursor().position(), 0);

        // With AA unchecked, the next key shown puts its meanings on one line, joined by a blank.
        QTest::mouseClick(ui->AA, Qt::LeftButton);  // unchecking leaves the shown text as it is
        QCOMPARE(ui->Kep->toPlainText().count('\n'), 1);
        clickKey("a.s. [1]");
        QCOMPARE(ui->Kep->toPlainText(), QString("at sight"));
        search("abl [2]");
        QCOMPARE(ui->Kep->toPlainText(), QString("<1> Academia Brasileira de Letras <2> Allowable Business Loss"));
    }

    void twelveMeaningsHighlightTheTwoDigitMarkersExactly() {
        search("xii");
        const QString text = ui->Kep->toPlainText();
        const int ten = text.indexOf("<10>");
        QTextCursor cursor(ui->Kep->document());
        // The position after index ten + 3 reads the '>' of "<10>", which is bold.
        cursor.setPosition(ten + 4);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        cursor.setPosition(ten + 5);  // the blank after "<10>"
        QVERIFY(cursor.charFormat().fontWeight() != int(QFont::Bold));
    }

    void placeholderShowsAsApostrophe() {
        search("damhik");
        // The list's meaning and grid column 1 both show the apostrophe.
        QCOMPARE(ui->Kep->toPlainText(), QString("Don't Ask Me How I Know, I Just Know"));
        QCOMPARE(m_page->resultGrid().data(m_page->resultGrid().index(0, 1), Qt::DisplayRole).toString(),
                 QString("Don't Ask Me How I Know, I Just Know"));
    }

    // Copy puts both plain text and HTML on the clipboard. It leaves the cursor at the end of the
    // meaning, with nothing selected.
    void copyPutsPlainAndRichTextOnTheClipboard() {
        search("asap");
        QTest::mouseClick(ui->Copy, Qt::LeftButton);
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(mime->text(),
                 QString("<1> As Soon As Possible \n<2> Army Substance Abuse Program \n<3> Always Say A Prayer"));
        QVERIFY(mime->hasHtml());
        QVERIFY(!ui->Kep->textCursor().hasSelection());
        QCOMPARE(ui->Kep->textCursor().position(), ui->Kep->toPlainText().size());

        QGuiApplication::clipboard()->clear();
        rightClick(*ui->Kep->viewport());
        // The right-click copies ASAP's three meanings, which sit on three lines and so hold 2
        // line breaks.
        QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 2);
    }

    void meaningCountAddsMarkersOrOne() {
        termora::testing::DialogScript dialogs;
        search("s", ui->m2);  // a.s. [1], A.S. [2], ASAP, ISAPI, SAP, SMT, 3DES: 1 + 2 + 3 + 1 + 1 + 1 + 1
        QCOMPARE(listedKeys(*ui), (QStringList{"3DES", "a.s. [1]", "A.S. [2]", "ASAP", "ISAPI", "SAP", "SMT"}));
        // A double-click on Label4 reports the total number of meanings of the listed keys.
        QTest::mouseDClick(ui->Label4, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QString("10 Subkata"));
        // The message leaves the seventh and last key, row 6, selected.
        QCOMPARE(ui->SAL->currentIndex().row(), 6);  // the last key stays selected
        QVERIFY(ui->SAL->isWrapping());              // the column number is back
    }

    void columnNumberMeansThatManyColumnsAtAnySize_data() {
        // columns is the number set in JK. size is the list's size before it is set. 0 means a
        // single column that scrolls vertically.
        QTest::addColumn<int>("columns");
        QTest::addColumn<QSize>("size");
        QTest::newRow("4 at the design width") << 4 << QSize(545, 60);
        QTest::newRow("4 in a list made wider") << 4 << QSize(700, 60);
        QTest::newRow("6 in a list made narrower") << 6 << QSize(420, 60);
        QTest::newRow("0 at the design size") << 0 << QSize(545, 161);
        QTest::newRow("0 in a list made wider") << 0 << QSize(700, 100);
    }
    void columnNumberMeansThatManyColumnsAtAnySize() {
        QFETCH(int, columns);
        QFETCH(QSize, size);
        search("a", ui->m2);  // 30 keys: more than the columns hold
        ui->SAL->resize(size);  // as a scaling pass of the window sizes it
        QCoreApplication::processEvents();
        clickKey("TMA");  // the last key
        setColumnNumber(columns);
        QCoreApplication::processEvents();
        // Each item stays 13 pixels high at every size and column number.
        QCOMPARE(ui->SAL->gridSize().height(), 13);
        QVERIFY(drawnHighlighted(*ui->SAL, ui->SAL->currentIndex()));  // still in view
        if (columns == 0) {
            QCOMPARE(columnsInView(*ui->SAL), 1);
            QVERIFY(ui->SAL->verticalScrollBar()->isVisible());
            QVERIFY(!ui->SAL->horizontalScrollBar()->isVisible());
        } else {
            // Any other number shows exactly that many columns, whatever the list's width.
            QCOMPARE(columnsInView(*ui->SAL), columns);
        }
    }
};

// As above, QTEST_MAIN runs the private slots in order, and the moc include serves the Q_OBJECT
// declared in this file.
QTEST_MAIN(DictionaryPageTest)
#include "DictionaryPageTest.moc"
