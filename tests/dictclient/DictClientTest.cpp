// The DICT client against Debian's dictd on 127.0.0.1 serving an export,
// and against a scripted server for what a real one seldom does: never
// answer, answer slowly or without end, send malformed lines, text that is
// no UTF-8 or close the connection half way. Every look-up comes back by
// its time limit with the answers or the problem of each server.

#include "dictclient/DictError.h"
#include "dictclient/DictSession.h"
#include "dictclient/ServerLookup.h"
#include "exchange/DictionaryExport.h"

#include "common/HangGuard.h"
#include "common/LocalDictd.h"
#include "dictclient/ScriptedDictServer.h"
#include "exchange/ExportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace termora::dictclient {
namespace {

using termora::testing::HangGuard;
using termora::testing::LocalDictd;
using termora::testing::ScriptedDictServer;
using namespace std::chrono_literals;

// Sessions take an absolute deadline, so each call gives a point five seconds from now.
Clock::time_point soon() { return Clock::now() + 5s; }

// Returns the message of a DictError thrown by the action, or "(no problem)" if it returns
// normally. Any other exception passes through.
std::string problemOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DictError& error) {
        return error.what();
    }
    return "(no problem)";
}

// One dictd serves the whole suite. It is started once with the fixture entries exported in dictd
// form as the database "glossary", and deleted after the last test. Tests only read from it.
class RealServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = new LocalDictd;
        exchange::exportDictionary(
            exchange::ExportFormat::dictd, exchange::EntryList(exchange::testing::fixtureEntries()),
            {"Fixture glossary", "https://glossary.example/", "Line one"}, s_server->folder(), "glossary");
        // A start failure is fatal for the suite setup, and problem() says why dictd did not come
        // up.
        ASSERT_TRUE(s_server->start({"glossary"})) << s_server->problem();
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }

    // Builds an address on dictd's port; "*" asks every database the server has.
    ServerAddress address(const std::string& database = "*") const {
        return {"127.0.0.1", static_cast<std::uint16_t>(s_server->port()), database};
    }

    static LocalDictd* s_server;
};

LocalDictd* RealServer::s_server = nullptr;

TEST_F(RealServer, ListsItsDatabases) {
    // By name: "localhost" is resolved; where it has an IPv6 address too,
    // on which dictd does not listen, the next address is tried.
    DictSession session({"localhost", static_cast<std::uint16_t>(s_server->port()), "*"}, soon());
    // The name given to the export ("Fixture glossary") comes back as the database's description.
    const auto databases = session.showDatabases();
    ASSERT_EQ(databases.size(), 1U);
    EXPECT_EQ(databases[0].name, "glossary");
    EXPECT_EQ(databases[0].description, "Fixture glossary");
}

// Each typed word differs from its headword in case or in letters beyond ASCII, yet it finds the
// headword as written. An article's text is its headword line followed by indented meanings. The
// three spellings of "ac" come back as a single definition whose text holds all three. An unknown
// word gives an empty list, not an error.
TEST_F(RealServer, DefinesWordsWithSignsCaseAndLettersBeyondAscii) {
    const struct {
        std::string word, headword, text;
    } cases[] = {
        {"AT&T", "AT&T", "AT&T\n   American Telephone and Telegraph"},
        {"i/o", "I/O", "I/O\n   1. Input/Output\n   2. in and out, the team's way"},
        {"ac", "AC", "AC\n   1. alternating current\n   2. Access Control\nAc\n   actinium\nac\n   acre"},
        {"üv", "ÜV", "ÜV\n   Überwachungsverein – naïve café, 5 €"},
    };
    DictSession session(address("glossary"), soon());
    for (const auto& c : cases) {
        const auto definitions = session.define("glossary", c.word);
        ASSERT_EQ(definitions.size(), 1U) << c.word;
        EXPECT_EQ(definitions[0].word, c.headword);
        EXPECT_EQ(definitions[0].database, "glossary");
        EXPECT_EQ(definitions[0].databaseDescription, "Fixture glossary");
        EXPECT_EQ(definitions[0].text, c.text);
    }
    EXPECT_TRUE(session.define("glossary", "nothing-like-it").empty());
    session.quit();
}

TEST_F(RealServer, MatchesExactlyAndByPrefix) {
    DictSession session(address(), soon());
    // Joins each match as "database:word" so that whole lists compare in their order.
    const auto words = [](const std::vector<Match>& matches) {
        std::vector<std::string> found;
        for (const Match& match : matches) found.push_back(match.database + ":" + match.word);
        return found;
    };
    // A prefix "at" finds both keys that start with it, in the order shown. An exact match finds
    // "ASAP" although "asap" was typed, and a prefix with no keys gives an empty list.
    EXPECT_EQ(words(session.match("*", kPrefixStrategy, "at")),
              (std::vector<std::string>{"glossary:AT&T", "glossary:ATM"}));
    EXPECT_EQ(words(session.match("glossary", kExactStrategy, "asap")), (std::vector<std::string>{"glossary:ASAP"}));
    EXPECT_TRUE(session.match("*", kPrefixStrategy, "zz").empty());
}

TEST_F(RealServer, RefusalsAreNamed) {
    DictSession session(address(), soon());
    // A refusal throws a DictError whose message starts with host:port, names what was refused in
    // quotes and adds the server's status line (550 for a database, 551 for a strategy). The
    // second call after << only prints the message when the check fails.
    EXPECT_TRUE(problemOf([&] { session.define("nosuch", "x"); })
                    .starts_with("127.0.0.1:" + std::to_string(s_server->port()) +
                                 ": refused the database \"nosuch\" (550 invalid database"))
        << problemOf([&] { session.define("nosuch", "x"); });
    EXPECT_NE(problemOf([&] { session.match("*", "nosuch", "x"); }).find(": refused the strategy \"nosuch\" (551 "),
              std::string::npos);
}

TEST_F(RealServer, ALookUpAsksEveryServerAndAnswersWithinItsLimit) {
    HangGuard guard;
    ScriptedDictServer silent([](ScriptedDictServer& server, int connection) { server.untilClosed(connection); });
    const ServerAddress down{"127.0.0.1", static_cast<std::uint16_t>(termora::testing::unusedLocalPort()), "*"};
    // The three servers are dictd, a local port with no listener, and a scripted server that never
    // greets. Answers come back in the order of the servers. Failures become each answer's problem
    // text instead of an exception, and prefixMatches adds a prefix MATCH to the DEFINE.
    const auto answers =
        lookUpOnServers({address("glossary"), down, silent.address()}, "ATM", {.timeLimit = 3s, .prefixMatches = true});
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_EQ(answers[0].problem, "");
    ASSERT_EQ(answers[0].definitions.size(), 1U);
    EXPECT_EQ(answers[0].definitions[0].text, "ATM\n   1. Asynchronous Transfer Mode\n   2. Automatic Teller Machine");
    ASSERT_EQ(answers[0].prefixMatches.size(), 1U);
    EXPECT_EQ(answers[0].prefixMatches[0].word, "ATM");
    EXPECT_NE(answers[1].problem.find(": cannot connect (Connection refused)"), std::string::npos)
        << answers[1].problem;
    EXPECT_NE(answers[2].problem.find(": did not answer within the time allowed"), std::string::npos)
        << answers[2].problem;
}

// A scripted server that greets, reads the DEFINE, answers it so and
// closes the connection.
ScriptedDictServer::Script answeringDefine(std::string answer) {
    // The answer is captured by value, so the script can outlive the call that built it.
    return [answer](ScriptedDictServer& server, int connection) {
        server.greet(connection);
        server.readRequest(connection);
        ScriptedDictServer::sendText(connection, answer);
    };
}

TEST(HostileServer, EveryFaultEndsTheLookUpWithItsProblem) {
    HangGuard guard;
    const std::string lines(1024 * 1024 / 8, 'x');
    const struct {
        std::string what;
        ScriptedDictServer::Script script;
        std::chrono::milliseconds limit;
        std::string problem;
    } cases[] = {
        {"never answers", [](ScriptedDictServer& server, int connection) { server.untilClosed(connection); }, 300ms,
         "did not answer within the time allowed"},
        {"answers slowly",
         [](ScriptedDictServer& server, int connection) {
             server.greet(connection);
             server.readRequest(connection);
             // The status line is 29 bytes sent one per 50 ms, about 1.45 s in all. The 300 ms
             // limit still ends the look-up although bytes keep arriving, so the limit covers the
             // whole answer, not each read.
             for (const char c : std::string("150 1 definitions retrieved\r\n")) {
                 // Both stopping() and a failed send end the script once the server shuts down or
                 // the client has closed.
                 if (server.stopping() || !ScriptedDictServer::sendText(connection, std::string(1, c))) return;
                 std::this_thread::sleep_for(50ms);
             }
         },
         300ms, "did not answer within the time allowed"},
        {"sends 100 MB",
         [](ScriptedDictServer& server, int connection) {
             server.greet(connection);
             server.readRequest(connection);
             ScriptedDictServer::sendText(connection, "150 1 definitions retrieved\r\n151 \"x\" db \"d\"\r\n");
             // Each line is 1024 bytes including CRLF, so a block of 64 lines is 64 KiB and 1600
             // blocks make 100 MiB. The client must give up after 1 MiB, which is 16 blocks.
             const std::string line = std::string(1022, 'x') + "\r\n";
             std::string block;
             for (int i = 0; i < 64; ++i) block += line;
             for (int sent = 0; sent < 100 * 16 && !server.stopping(); ++sent) {
                 if (!ScriptedDictServer::sendText(connection, block)) return;
             }
         },
         10s, "sent more than 1 MiB"},
        {"sends a line without end", answeringDefine(std::string(2 * 1024 * 1024, 'x')), 10s, "sent more than 1 MiB"},
        {"greets with no status line",
         [](ScriptedDictServer&, int connection) { ScriptedDictServer::sendText(connection, "hello there\r\n"); }, 2s,
         "sent a malformed answer: \"hello there\""},
        {"answers with a malformed status line", answeringDefine("2500 ok\r\n"), 2s,
         "sent a malformed answer: \"2500 ok\""},
        {"closes in the middle of an answer",
         answeringDefine("150 1 definitions retrieved\r\n151 \"x\" db \"d\"\r\npartial"), 2s,
         "closed the connection before its answer was complete"},
        {"refuses access",
         [](ScriptedDictServer&, int connection) { ScriptedDictServer::sendText(connection, "530 access denied\r\n"); },
         2s, "refused the connection (530 access denied)"},
    };
    for (const auto& c : cases) {
        ScriptedDictServer server(c.script);
        const auto answers =
            lookUpOnServers({server.address()}, "term", {.timeLimit = c.limit, .prefixMatches = false});
        ASSERT_EQ(answers.size(), 1U);
        EXPECT_TRUE(answers[0].definitions.empty()) << c.what;
        EXPECT_EQ(answers[0].problem, "127.0.0.1:" + std::to_string(server.address().port) + ": " + c.problem)
            << c.what;
    }
}

// The article mixes CRLF and bare LF endings and has an escaped quote and ESC in the database
// description. The text's lines are joined with "\n", so the empty line before the final dot
// leaves a trailing newline. ESC is dropped, each bad byte becomes U+FFFD and ".." loses one dot.
// In the match, C3 followed by '(' yields one U+FFFD and then "(".
TEST(HostileServer, TextIsMadeSafeAndDotStuffingUndone) {
    HangGuard guard;
    ScriptedDictServer server([](ScriptedDictServer& self, int connection) {
        self.greet(connection);
        self.readRequest(connection);
        ScriptedDictServer::sendText(connection,
                                     "150 1 definitions retrieved\r\n"
                                     "151 \"new york\" db \"A \\\"quoted\\\" \x1b[1mbase\"\r\n"
                                     "bad \xff\xfe bytes, \x1b[2J no escape\r\n"
                                     "..a line that began with a dot\n"
                                     "\r\n"
                                     ".\r\n"
                                     "250 ok\r\n");
        self.readRequest(connection);
        ScriptedDictServer::sendText(connection, "152 1 matches found\r\ndb \"new \xc3\x28york\"\r\n.\r\n250 ok\r\n");
        self.untilClosed(connection);
    });
    // Only timeLimit is set, yet a prefix MATCH is still sent and answered below.
    const auto answers = lookUpOnServers({server.address()}, "new york", {.timeLimit = 2s});
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].problem, "");
    ASSERT_EQ(answers[0].definitions.size(), 1U);
    const Definition& definition = answers[0].definitions[0];
    EXPECT_EQ(definition.word, "new york");
    EXPECT_EQ(definition.databaseDescription, "A \"quoted\" [1mbase");
    EXPECT_EQ(definition.text, "bad \uFFFD\uFFFD bytes, [2J no escape\n.a line that began with a dot\n");
    ASSERT_EQ(answers[0].prefixMatches.size(), 1U);
    EXPECT_EQ(answers[0].prefixMatches[0].word, "new \uFFFD(york");
    const auto requests = server.requests();
    // CLIENT comes first, then DEFINE with "new york" quoted because of its space, then the MATCH.
    // More requests may follow, so only the first three are checked.
    ASSERT_GE(requests.size(), 3U);
    EXPECT_TRUE(requests[0].starts_with("CLIENT \"Termora ")) << requests[0];
    EXPECT_EQ(requests[1], "DEFINE * \"new york\"");
    EXPECT_EQ(requests[2], "MATCH * prefix \"new york\"");
}

}  // namespace
}  // namespace termora::dictclient
