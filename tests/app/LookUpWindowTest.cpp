// A look-up handed to the running Termora, inside its process: which window
// takes it, what that window shows, the selected text made the request, and
// the socket's end that takes requests from later starts.

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "app/LookupRouter.h"
#include "app/LookupServer.h"
#include "app/SingleInstance.h"
#include "app/TSAFrm.h"
#include "common/AcronymStore.h"
#include "common/Controls.h"
#include "common/DictionaryControls.h"
#include "common/StoreSearch.h"
#include "platform/AppPaths.h"
#include "platform/ClipboardReader.h"
#include "platform/Registry.h"
#include "views/DictionaryPage.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTableView>
#include <QLocalSocket>
#include <QtTest>

using namespace termora;
using instance::Request;
using testing::child;
using testing::click;
using testing::DictionaryControls;

namespace {

// Reads the text of the dictionary page's Find box, where a routed lookup puts its term.
QString searchText(TSAFrm& window) { return DictionaryControls(window.dictionaryPage()).Find->text(); }
// Reads the text of NI; the first test expects it as "[ 1 / n ]", with n the number of hits.
QString counter(TSAFrm& window) { return DictionaryControls(window.dictionaryPage()).NI->text(); }

// Builds a plain lookup request for one term, with an empty third field, as the command line or
// the socket would hand it to the router.
Request lookup(const QString& term) { return {Request::Kind::Lookup, term, {}}; }

// A further window counts as active while its owner is: wait for the focus.
bool activate(QWidget& window) {
    // activateWindow only asks for focus, so the router could still see the other window as last
    // used; the wait returns false once qWaitFor's default timeout passes without focus.
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

// Shown, with its searches run.
void settle(TSAFrm& window) { QTRY_COMPARE(window.dictionaryPage().pendingSearches(), 0); }

// Installed for its scope.
class StandInClipboard : public ClipboardReader {
public:
    // Every clipboard read by launch::requestFor goes through the installed reader, so an object
    // declared in a test body answers for that test alone.
    StandInClipboard() { ClipboardService::install(this); }
    // Uninstalling in the destructor keeps a later test, such as the one reading the desktop's
    // clipboard, from reaching this object after it is gone.
    ~StandInClipboard() override { ClipboardService::install(nullptr); }
    // An empty optional stands for a desktop with no selection at all, and an empty string for a
    // selection that holds nothing; the data rows use both.
    std::optional<QString> selection;
    QString clipboard;
    std::optional<QString> selectionText() override { return selection; }
    QString clipboardText() override { return clipboard; }
};

// A client of the socket in this process: sends bytes, returns the answer
// line (empty when the connection ended without one).
QByteArray exchange(const QString& socketPath, const QByteArray& bytes) {
    // The client sits in this process, so qWaitFor below must keep the event loop turning for the
    // server to read and answer.
    QLocalSocket client;
    client.connectToServer(socketPath);
    // A socket that takes no connection within two seconds gives a text no row expects, so the
    // comparison fails with a readable value.
    if (!client.waitForConnected(2000)) return "not connected";
    client.write(bytes);
    // The wait ends on a full line or on the server closing the connection; for "{\"request\":"
    // the server closes, and readLine then returns an empty array.
    if (!QTest::qWaitFor([&] { return client.canReadLine() || client.state() == QLocalSocket::UnconnectedState; },
                         10000)) {
        return "no answer, still connected";
    }
    return client.readLine().trimmed();
}

}  // namespace

class LookUpWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The value "0" keeps the support dialog from opening whenever a window is built, so no test
    // here stops on a modal dialog.
    void initTestCase() { registry::WriteUserRegString("Software\\Velmont\\Support", "16", "0"); }

    // Each row names the dictionary page's method button, a term with hits under that method, and
    // the method the expected hits are computed with.
    void theWindowLooksUpWithItsOwnMethodOnTheDictionaryPage_data() {
        QTest::addColumn<QString>("methodButton");
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("method");
        QTest::newRow("Exact") << "m1" << "ram" << int(SearchMethod::Exact);
        QTest::newRow("Related") << "m2" << "sap" << int(SearchMethod::Related);
        QTest::newRow("Containing Text") << "m3" << "teller machine" << int(SearchMethod::ContainingText);
        QTest::newRow("Anagram") << "m4" << "mta" << int(SearchMethod::Anagram);
    }
    void theWindowLooksUpWithItsOwnMethodOnTheDictionaryPage() {
        QFETCH(QString, methodButton);
        QFETCH(QString, term);
        QFETCH(int, method);
        TSAFrm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The method is chosen first and the country page brought after it, so the lookup must
        // bring the dictionary page back without resetting the chosen method.
        click(window, qPrintable(methodButton));
        click(window, "SpeedButton3");  // the country codes in front
        QVERIFY(!window.dictionaryPage().isVisible());
        LookupRouter router;
        router.setFirstWindow(&window);

        // The router sends the request to the window registered as its first one.
        QVERIFY(router.answer(lookup(term)).ok);
        settle(window);
        QCOMPARE(searchText(window), term);
        QVERIFY(window.dictionaryPage().isVisible());
        QVERIFY(child<QAbstractButton>(window, "spdFreeware")->isChecked());
        // The expected hits come straight from the built-in store with the same method, so the
        // list, the counter and the status answer are all checked against one figure.
        const auto hits = testing::searchInKeyOrder(AcronymStore::builtIn(), term.toStdString(), SearchMethod(method), true);
        QVERIFY(!hits.empty());
        QCOMPARE(DictionaryControls(window.dictionaryPage()).SAL->model()->rowCount(), int(hits.size()));
        // With five hits, for example, the counter must read "[ 1 / 5 ]", which shows the first
        // hit is selected.
        QCOMPARE(counter(window), QStringLiteral("[ 1 / %1 ]").arg(hits.size()));
        // A Status request returns the window's state, which must hold the term and the counter
        // text just read from the window.
        const auto state = router.answer({Request::Kind::Status, {}, {}}).state;
        QVERIFY(state);
        QCOMPARE(*state, (instance::WindowState{true, false, term, counter(window)}));
    }

    void withAutoSearchALookUpIsOneRun() {
        TSAFrm window;
        window.show();
        click(window, "Auto");
        LookupRouter router;
        router.setFirstWindow(&window);
        // The second "ram" leaves the search text unchanged, yet it must still queue exactly one
        // search rather than none or two.
        for (const QString term : {"ram", "ram"}) {  // a new text, then the same text again
            router.answer(lookup(term));
            // Exactly one search is pending right after answer returns, so the lookup queues its
            // search instead of running it before returning.
            QCOMPARE(window.dictionaryPage().pendingSearches(), 1);
            // Settling between the two lookups lets each one start its count from zero.
            settle(window);
        }
    }

    void aNavigationButtonKeepsItsPageShownWhenClickedAgain() {
        TSAFrm window;
        window.show();
        // A second click on the already checked button must not uncheck it and hide its page.
        for (int times = 0; times < 2; ++times) click(window, "spdFreeware");
        QVERIFY(window.dictionaryPage().isVisible());
        auto* countries = child<QWidget>(window, "CountrySht");
        for (int times = 0; times < 2; ++times) click(window, "SpeedButton3");
        QVERIFY(countries->isVisible());
    }

    void requestsGoToTheMainWindowUsedLast() {
        TSAFrm first;
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        LookupRouter router;
        router.setFirstWindow(&first);
        // A double click on Icon opens a further main window, owned by the first, which is why
        // findChildren finds it.
        QTest::mouseDClick(child<QWidget>(first, "Icon"), Qt::LeftButton);
        const auto further = first.findChildren<TSAFrm*>();
        QCOMPARE(further.size(), 1);
        TSAFrm& second = *further.front();
        QVERIFY(QTest::qWaitForWindowExposed(&second));

        // Activation is what makes a window the one last used; the router takes no other hint.
        QVERIFY(activate(second));
        router.answer(lookup("atm"));
        QCOMPARE(searchText(second), QString("atm"));
        // The first window's box stays empty, so the lookup reached one window only.
        QCOMPARE(searchText(first), QString());
        // Status answers for the window last used, not for the first one registered.
        QCOMPARE(router.answer({Request::Kind::Status, {}, {}}).state->find, QString("atm"));

        QVERIFY(activate(first));
        router.answer(lookup("ram"));
        QCOMPARE(searchText(first), QString("ram"));
        QCOMPARE(searchText(second), QString("atm"));

        QVERIFY(activate(second));
        second.close();  // a further window goes when closed
        // The closed window goes away only later, so the check retries until the first window has
        // no further child left.
        QTRY_COMPARE(first.findChildren<TSAFrm*>().size(), 0);
        // With the further window gone, the router must send the next lookup to the first window.
        router.answer(lookup("asap"));
        QCOMPARE(searchText(first), QString("asap"));
        settle(first);
    }

    void requestsBeforeTheWindowWaitForItAndTheLastCounts() {
        LookupRouter router;
        // Before any window is registered, answer still reports success and keeps the request.
        QVERIFY(router.answer(lookup("ram")).ok);
        QVERIFY(router.answer(lookup("atm")).ok);
        TSAFrm window;
        window.show();
        // Registering the window hands over only the last request kept, so the box shows "atm" at
        // once and never "ram".
        router.setFirstWindow(&window);
        QCOMPARE(searchText(window), QString("atm"));
        settle(window);
    }

    void theSelectionOrElseTheClipboardIsLookedUp_data() {
        QTest::addColumn<std::optional<QString>>("selection");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Request>("request");
        const Request show{Request::Kind::Show, {}, {}};
        // The selection is trimmed, so "  RAM \n" becomes a lookup of "RAM" and the clipboard is
        // not read.
        QTest::newRow("selection") << std::optional<QString>("  RAM \n") << "ATM" << lookup("RAM");
        QTest::newRow("three words") << std::optional<QString>("the RAM chip") << "ATM" << lookup("the RAM chip");
        // A selection spanning two lines is trimmed at both ends and becomes an Explain request,
        // with its inner newline kept.
        QTest::newRow("two lines") << std::optional<QString>("  RAM\nmemory ") << "ATM"
                                   << Request{Request::Kind::Explain, "RAM\nmemory", {}};
        QTest::newRow("a sentence") << std::optional<QString>("The TCP port of the DNS server.") << "ATM"
                                    << Request{Request::Kind::Explain, "The TCP port of the DNS server.", {}};
        // A selection of only blanks counts as none: the clipboard " ATM " is read and trimmed
        // instead.
        QTest::newRow("blank selection") << std::optional<QString>(" \n") << " ATM " << lookup("ATM");
        QTest::newRow("no selection on this desktop") << std::optional<QString>() << "ATM" << lookup("ATM");
        // With nothing usable in either source, the request only shows the window.
        QTest::newRow("nothing selected or copied") << std::optional<QString>("") << "\t" << show;
    }
    void theSelectionOrElseTheClipboardIsLookedUp() {
        QFETCH(std::optional<QString>, selection);
        QFETCH(QString, clipboard);
        QFETCH(Request, request);
        StandInClipboard clipboards;
        clipboards.selection = selection;
        clipboards.clipboard = clipboard;
        // Only the selection flag is set, so requestFor must build its request from the installed
        // reader alone.
        launch::CommandLine commandLine;
        commandLine.selection = true;
        QCOMPARE(launch::requestFor(commandLine), request);
    }

    void theDesktopsClipboardIsRead() {
        // The offscreen desktop keeps no selection: the clipboard is read.
        QGuiApplication::clipboard()->setText(QStringLiteral("  CPU \n"));
        // No reader is installed in this test, so requestFor uses the desktop's own clipboard.
        launch::CommandLine commandLine;
        commandLine.selection = true;
        // "  CPU \n" is trimmed to "CPU" before the lookup is built.
        QCOMPARE(launch::requestFor(commandLine), lookup("CPU"));
    }

    void aPassageHandedOverIsExplainedOnItsPage() {
        LookupRouter router;
        TSAFrm window;
        window.show();
        router.setFirstWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The passage defines DAC in its first line and uses it again in its second.
        const QString passage = QStringLiteral("Files use Discretionary Access Control (DAC).\nThe DAC of a file.");
        // An Explain request shows the passage on its own page with a glossary, not on the
        // dictionary page.
        router.answer({Request::Kind::Explain, passage, {}});
        const auto* text = child<QPlainTextEdit>(window, "textEdit");
        QVERIFY(text->isVisible());
        QCOMPARE(text->toPlainText(), passage);
        const QAbstractItemModel& glossary = *child<QTableView>(window, "glossaryTable")->model();
        // The glossary fills in later, so the row count is retried; the second mention of DAC must
        // add no second row.
        QTRY_COMPARE(glossary.rowCount(), 1);
        QCOMPARE(glossary.index(0, 0).data().toString(), QString("DAC"));
        QCOMPARE(glossary.index(0, 1).data().toString(), QString("Discretionary Access Control"));
        // The third column names where the expansion was found in the passage, here its first
        // line.
        QCOMPARE(glossary.index(0, 2).data().toString(), QString("defined in the text, line 1"));
    }

    void theSocketTakesOneSoundRequestPerConnection_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QStringList>("carriedOut");
        QTest::newRow("lookup") << QByteArray("{\"request\":\"lookup\",\"term\":\"ram\"}\n") << "{\"ok\":true}"
                                << QStringList{"ram"};
        // Two requests in one connection: only the first is carried out and answered, since each
        // connection takes one request.
        QTest::newRow("two in one")
            << QByteArray("{\"request\":\"lookup\",\"term\":\"ram\"}\n{\"request\":\"lookup\",\"term\":\"atm\"}\n")
            << "{\"ok\":true}" << QStringList{"ram"};
        QTest::newRow("malformed") << QByteArray("lookup ram\n")
                                   << "{\"error\":\"the message is no JSON object\",\"ok\":false}" << QStringList{};
        QTest::newRow("explain") << QByteArray("{\"request\":\"explain\",\"text\":\"The TCP port.\\nIts DNS.\"}\n")
                                 << "{\"ok\":true}" << QStringList{"The TCP port.\nIts DNS."};
        // Two bytes more than the limit and no newline: the server answers with an error naming
        // the limit instead of waiting for the rest.
        QTest::newRow("endless") << QByteArray(instance::kMaxMessageBytes + 2, 'x')
                                 << "{\"error\":\"the message is longer than 1048576 bytes\",\"ok\":false}"
                                 << QStringList{};
        // A deadline that has long passed when the request arrives makes the server refuse it
        // without carrying it out.
        QTest::newRow("its sender stopped waiting")
            << QByteArray("{\"request\":\"lookup\",\"term\":\"ram\",\"deadline\":1}\n")
            << "{\"error\":\"the request came after its sender stopped waiting\",\"ok\":false}" << QStringList{};
        // The server closes without an answer, which exchange returns as an empty line.
        QTest::newRow("half a request, then silence") << QByteArray("{\"request\":") << "" << QStringList{};
    }
    void theSocketTakesOneSoundRequestPerConnection() {
        QFETCH(QByteArray, sent);
        QFETCH(QString, answered);
        QFETCH(QStringList, carriedOut);
        const QString path = paths::tempFile("test.socket");
        QStringList terms;
        // The handler records request.term for every request it runs; the explain row shows that
        // an explain request's text also arrives in term.
        instance::LookupServer server(instance::listenAt(path), [&terms](const Request& request) {
            terms.append(request.term);
            return instance::Answer{};
        });
        QCOMPARE(QString::fromUtf8(exchange(path, sent)), answered);
        // Rows refused by the server leave the list empty, so the handler never saw them.
        QCOMPARE(terms, carriedOut);
        // The window still takes requests.
        QCOMPARE(exchange(path, "{\"request\":\"show\"}\n"), QByteArray("{\"ok\":true}"));
    }
};

// QTEST_MAIN builds the application and runs the private slots in declaration order, initTestCase
// first.
QTEST_MAIN(LookUpWindowTest)
#include "LookUpWindowTest.moc"
