// The rules around the servers a user lists: the list file, what a server
// is asked for a typed term, its definitions made meanings and entries, and
// the answers kept for a while.

#include "dictclient/AnswerCache.h"
#include "dictclient/RemoteMeanings.h"
#include "dictclient/ServerList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace termora::dictclient {
namespace {

using namespace std::chrono_literals;

// Defaults to kDefaultPort and to "*", the same as an address written without port or database.
ServerAddress server(const std::string& host, std::uint16_t port = kDefaultPort, const std::string& database = "*") {
    return {host, port, database};
}

// The list holds one address per line. '#' starts a comment, even after an address, and blank
// lines and CRLF endings are accepted. A bad line is skipped with "line N: problem" and later
// lines are still read. Only an identical repeat counts as a duplicate, reported in its
// written-out form; a different host case with another database is kept. Invalid UTF-8 shows as
// U+FFFD in the message, and a last line with no newline is still parsed.
TEST(ServerList, ListedServersAndSkippedLines) {
    const struct {
        std::string text;
        std::vector<ServerAddress> servers;
        std::vector<std::string> problems;
    } cases[] = {
        {"", {}, {}},
        {"# the team's servers\n\n   \n", {}, {}},
        {"dict://dict.team.example:2629/teamglossary\ndict.org # all of it\r\n",
         {server("dict.team.example", 2629, "teamglossary"), server("dict.org")},
         {}},
        {"dict://a.example\nhttp://b.example/\ndict://c.example:0\ndict://d.example",
         {server("a.example"), server("d.example")},
         {"line 2: not a DICT server's address (dict://server/database)",
          "line 3: the port is not a number from 1 to 65535"}},
        {"dict://a.example/x\ndict://A.example/y\ndict://a.example/x",
         {server("a.example", 2628, "x"), server("A.example", 2628, "y")},
         {"line 3: dict://a.example/x is listed already"}},
        {"dict://bad\xff.example\n", {}, {"line 1: \"bad\xef\xbf\xbd.example\" is not a server name"}},
        {"no newline at the end", {}, {"line 1: \"no newline at the end\" is not a server name"}},
    };
    for (const auto& c : cases) {
        const ServerList list = parseServerList(c.text);
        EXPECT_EQ(list.servers, c.servers) << c.text;
        EXPECT_EQ(list.problems, c.problems) << c.text;
    }
}

TEST(ServerList, NoMoreThanTheMostServers) {
    std::string text;
    // Writes kMostServers + 1 addresses, so the first kMostServers are kept and only the last line
    // is reported. The message fixes that number at 16.
    for (std::size_t i = 0; i <= kMostServers; ++i) text += "dict://s" + std::to_string(i) + ".example\n";
    const ServerList list = parseServerList(text);
    EXPECT_EQ(list.servers.size(), kMostServers);
    EXPECT_EQ(list.problems,
              std::vector<std::string>{"line " + std::to_string(kMostServers + 1) + ": more than 16 servers"});
}

TEST(ServerList, TheFileInTheConfigurationFolder) {
    namespace fs = std::filesystem;
    // Uses the XDG_CONFIG_HOME the test runs with; the list lives in termora/dict-servers below
    // it.
    const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "termora";
    EXPECT_EQ(serverListPath(), (folder / "dict-servers").string());
    fs::create_directories(folder);
    const std::string path = serverListPath();

    // No file: no server, nothing to say.
    EXPECT_EQ(readServerList(path).servers.size(), 0U);
    EXPECT_TRUE(readServerList(path).problems.empty());

    // Problems read from a file are prefixed by its path, while servers on good lines are still
    // kept.
    std::ofstream(path) << "dict://127.0.0.1:2700/glossary\nftp://x\n";
    EXPECT_EQ(readServerList(path).servers, std::vector{server("127.0.0.1", 2700, "glossary")});
    EXPECT_EQ(readServerList(path).problems,
              std::vector{path + ", line 2: not a DICT server's address (dict://server/database)"});

    const std::string big = (folder / "big").string();
    std::ofstream(big) << std::string(kLargestServerList + 1, '#');
    const std::string fifo = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A file over kLargestServerList bytes (64 KiB by its message), a FIFO or a directory each
    // yields no servers and one problem. The directory's text comes from the system's error
    // message.
    const std::pair<std::string, std::string> unreadable[] = {
        {big, "cannot read " + big + ": larger than 64 KiB"},
        {fifo, "cannot read " + fifo + ": not a regular file"},
        {folder.string(), "cannot read " + folder.string() + ": Is a directory"},
    };
    for (const auto& [what, problem] : unreadable) {
        const ServerList list = readServerList(what);
        EXPECT_TRUE(list.servers.empty()) << what;
        EXPECT_EQ(list.problems, std::vector{problem});
    }
}

// Spaces and tabs are trimmed, and trailing '?' are dropped together with spaces before them.
// Inner spaces and signs such as '&' stay. An empty text, only '?', or a '?' or '*' inside the
// term gives nothing to ask.
TEST(RemoteMeanings, TermsAServerIsAsked) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"ATM", "ATM"},        {"  AT&T \t", "AT&T"},    {"ATM?", "ATM"},
        {"ATM ??", "ATM"},     {"new york", "new york"}, {"", std::nullopt},
        {" ? ", std::nullopt}, {"r?m", std::nullopt},    {"*ram", std::nullopt},
    };
    for (const auto& [typed, asked] : cases) EXPECT_EQ(remoteTerm(typed), asked) << typed;
}

// A first line equal to the word apart from case is the headword and is dropped. Each indented
// line, or each "N." line, starts a meaning; "1.5" and "2.x" do not, so those lines join. Lines
// wrapped within a paragraph are joined with one space, a tab becomes a space, and a blank line
// ends the paragraph. An article with only a headword, or an empty one, has no meanings.
TEST(RemoteMeanings, DefinitionsBecomeMeanings) {
    const struct {
        std::string word, text;
        std::vector<std::string> meanings;
    } cases[] = {
        // As Termora's export and dictfmt write an article.
        {"ATM",
         "ATM\n   1. Asynchronous Transfer Mode\n   2. Automatic Teller Machine",
         {"1. Asynchronous Transfer Mode", "2. Automatic Teller Machine"}},
        {"AT&T", "AT&T\n   American Telephone and Telegraph", {"American Telephone and Telegraph"}},
        {"atm", "ATM\n  one", {"one"}},
        // Paragraphs wrapped over lines, as most databases write them.
        {"tcp",
         "TCP\n\n   Transmission Control\n   Protocol, the\tstream.\n\n   See also IP.",
         {"Transmission Control Protocol, the stream.", "See also IP."}},
        // No headword line: the first line is a meaning.
        {"x", "a meaning of its own", {"a meaning of its own"}},
        {"x", "x", {}},
        {"x", "", {}},
        {"x", "x\n10. ten\n11. eleven", {"10. ten", "11. eleven"}},
        {"x", "x\n1.5 litres\n2.x", {"1.5 litres 2.x"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(meaningsOf({c.word, "db", "Database", c.text}), c.meanings) << c.text;
    }
}

// Entries keep the order of servers and, within a server, of first headwords. Definitions of one
// headword from different databases merge their meanings, as "ATM" from glossary and other does. A
// failed server adds nothing, and an article with only a headword (ATX) gives no entry. The key is
// the article's own headword ("atm" becomes "ATM"), and the server is its written-out address.
TEST(RemoteMeanings, EntriesByServerAndHeadword) {
    ServerAnswer team{server("dict.team.example", 2628, "glossary"),
                      {{"ATM", "glossary", "", "ATM\n  Automatic Teller Machine"},
                       {"ATMS", "glossary", "", "ATMS\n  ATM Switch"},
                       {"ATM", "other", "", "ATM\n  At The Moment"},
                       {"ATX", "glossary", "", "ATX"}},
                      {},
                      ""};
    ServerAnswer down{server("down.example"), {}, {}, "down.example:2628: cannot connect (Connection refused)"};
    // dictd names the headword as its index holds it, lowered; the article
    // writes it as it is.
    ServerAnswer second{
        server("dict.org"),
        {{"atm", "foldoc", "", "ATM\n  Asynchronous Transfer Mode"}, {"tla", "foldoc", "", "three-letter acronym"}},
        {},
        ""};
    EXPECT_EQ(remoteEntries({team, down, second}),
              (std::vector<RemoteEntry>{
                  {"ATM", "dict://dict.team.example/glossary", {"Automatic Teller Machine", "At The Moment"}},
                  {"ATMS", "dict://dict.team.example/glossary", {"ATM Switch"}},
                  {"ATM", "dict://dict.org", {"Asynchronous Transfer Mode"}},
                  {"tla", "dict://dict.org", {"three-letter acronym"}},
              }));
}

TEST(AnswerCache, KeepsWholeAnswersForAWhile) {
    // Answers live 300 s and at most two are kept. Time is passed in, so start can be the clock's
    // zero point.
    AnswerCache cache(300s, 2);
    const Clock::time_point start{};
    const ServerAnswer team{server("team.example"), {{"ATM", "db", "", "ATM\n x"}}, {}, ""};
    const ServerAnswer failed{server("down.example"), {}, {}, "down.example:2628: cannot connect"};
    cache.keep("ATM", team, start);
    cache.keep("ATM", failed, start);
    // An answer is still found at exactly 300 s but not at 301 s. The term must match in case and
    // the server must match in port. An answer with a problem is never found, so a failing server
    // is asked again.
    EXPECT_TRUE(cache.find(team.server, "ATM", start + 300s));
    EXPECT_FALSE(cache.find(team.server, "ATM", start + 301s)) << "kept too long";
    EXPECT_FALSE(cache.find(team.server, "atm", start)) << "another term";
    EXPECT_FALSE(cache.find(server("team.example", 2629), "ATM", start)) << "another server";
    EXPECT_FALSE(cache.find(failed.server, "ATM", start)) << "a failure is asked again";

    // Full: the oldest makes room.
    cache.keep("B", team, start + 1s);
    // With room for two, keeping B and then C pushes out "ATM", the oldest kept.
    cache.keep("C", team, start + 2s);
    EXPECT_FALSE(cache.find(team.server, "ATM", start + 2s));
    EXPECT_TRUE(cache.find(team.server, "B", start + 2s));
    EXPECT_TRUE(cache.find(team.server, "C", start + 2s));
}

}  // namespace
}  // namespace termora::dictclient
