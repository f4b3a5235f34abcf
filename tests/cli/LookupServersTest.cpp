// termora-lookup with DICT servers listed: the dictionary's answer first and
// as it is without them, the servers' entries after it marked with their
// address, --no-remote and the quick forms leaving them out, and a server
// that is down or silent costing the answer nothing but a note; a text's
// glossary (--explain) takes the servers' meanings for the short forms the
// text and the dictionary miss.

#include "common/HangGuard.h"
#include "common/LookupProcess.h"
#include "common/TeamGlossaryServer.h"
#include "dictclient/ScriptedDictServer.h"
#include "exchange/ExportFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace termora {
namespace {

using termora::testing::HangGuard;
using termora::testing::lookup;
using termora::testing::ScriptedDictServer;
using termora::testing::TeamGlossaryServer;
using exchange::testing::entry;

namespace fs = std::filesystem;

void listServers(const std::string& text) {
    const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "termora";
    fs::create_directories(folder);
    std::ofstream(folder / "dict-servers") << text;
}

class LookupServers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = new TeamGlossaryServer;
        ASSERT_TRUE(s_server->serve({
            entry("ATM", {"Automated Team Meeting"}),
            entry("ATMX", {"the team's ATM exchange", "a second meaning"}),
            entry("ZQXW", {"a word only the team knows – naïve"}),
        })) << s_server->problem();
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }
    void TearDown() override { fs::remove_all(fs::path(std::getenv("XDG_CONFIG_HOME")) / "termora"); }

    static std::string address() { return s_server->address(); }

    static TeamGlossaryServer* s_server;
};

TeamGlossaryServer* LookupServers::s_server = nullptr;

TEST_F(LookupServers, TheServersEntriesFollowTheDictionarysAnswer) {
    HangGuard guard;
    listServers("# the team's glossary\n" + address() + "\n");
    const std::string source = address();
    const struct {
        std::string arguments, input;
        std::string remote;  // what follows the answer of the same look-up with --no-remote
        int exitCode;
    } cases[] = {
        {"ATM", "",
         "ATM\tAutomated Team Meeting\t" + source + "\nATMX\t1. the team's ATM exchange; 2. a second meaning\t" +
             source + "\n",
         0},
        {"--json ATM", "",
         "{\"key\": \"ATM\", \"meanings\": [\"Automated Team Meeting\"], \"source\": \"" + source +
             "\"}\n{\"key\": \"ATMX\", \"meanings\": [\"1. the team's ATM exchange\", \"2. a second meaning\"], "
             "\"source\": \"" +
             source + "\"}\n",
         0},
        // Found on the server alone: found all the same.
        {"zqxw?", "", "ZQXW\ta word only the team knows – naïve\t" + source + "\n", 0},
        {"nothing-like-it-anywhere", "", "", 1},
        // Keys alone, counts and the other methods stay with the dictionary.
        {"--keys-only ATM", "", "", 0},
        {"--count ATM", "", "", 0},
        {"--length 4 ATM", "", "", 0},
        {"--method related ZQXW", "", "", 1},
    };
    for (const auto& c : cases) {
        const auto local = lookup("--no-remote " + c.arguments, c.input);
        const auto run = lookup(c.arguments, c.input);
        EXPECT_EQ(run.out, local.out + c.remote) << c.arguments;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_EQ(run.err.find("DICT server"), std::string::npos) << c.arguments << ": " << run.err;
    }
}

TEST_F(LookupServers, TermsFromInputAreEachAskedInTurn) {
    HangGuard guard;
    listServers(address() + "\n");
    const auto local = lookup("--no-remote -", "ASAP\nZQXW\n");
    const auto run = lookup("-", "ASAP\nZQXW\n");
    const std::string asap = lookup("--no-remote ASAP").out;
    EXPECT_EQ(run.out, asap + "\n" + "ZQXW\ta word only the team knows – naïve\t" + address() + "\n\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(local.out, asap + "\n\n");
}

TEST_F(LookupServers, AServerDownOrSilentCostsOnlyANote) {
    HangGuard guard;
    ScriptedDictServer silent([](ScriptedDictServer& server, int connection) { server.untilClosed(connection); });
    const std::string down = "127.0.0.1:" + std::to_string(termora::testing::unusedLocalPort());
    const std::string silentAt = silent.address().endpoint();
    listServers("dict://" + down + "\nnot a server\ndict://" + silentAt + "\n" + address() + "\n");
    const auto local = lookup("--no-remote ASAP");
    const auto run = lookup("ASAP");
    EXPECT_EQ(run.out, local.out);
    EXPECT_EQ(run.exitCode, 0);
    const std::string listPath = std::string(std::getenv("XDG_CONFIG_HOME")) + "/termora/dict-servers";
    EXPECT_EQ(run.err, "termora-lookup: " + listPath + ", line 2: \"not a server\" is not a server name\n" +
                           "termora-lookup: DICT server " + down + ": cannot connect (Connection refused)\n" +
                           "termora-lookup: DICT server " + silentAt + ": did not answer within the time allowed\n");
    EXPECT_EQ(local.err, "");
}

// The lines of a text glossary by their short form.
std::map<std::string, std::string> glossaryRows(const std::string& out) {
    std::map<std::string, std::string> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) rows[line.substr(0, line.find('\t'))] = line;
    return rows;
}

TEST_F(LookupServers, AGlossaryAsksTheServersForItsMissesOnly) {
    HangGuard guard;
    listServers(address() + "\n");
    // ZQXW only the team's server knows; QQZXJ nobody; ATM the dictionary
    // (the team's ATM is not asked for).
    const std::string text = "The ZQXW box and the QQZXJ slot sit by the ATM.\n";
    const auto local = glossaryRows(lookup("--no-remote --explain -", text).out);
    const auto run = lookup("--explain -", text);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    auto expected = local;
    expected["ZQXW"] = "ZQXW\ta word only the team knows – naïve\t" + address() + "\t1:5";
    EXPECT_EQ(glossaryRows(run.out), expected);
    EXPECT_TRUE(local.at("ZQXW").find("not found") != std::string::npos) << local.at("ZQXW");
    EXPECT_TRUE(local.at("QQZXJ").find("not found") != std::string::npos) << local.at("QQZXJ");
}

TEST_F(LookupServers, AGlossaryNamesADeadOrSilentServerOnce) {
    HangGuard guard;
    std::atomic<int> connections = 0;
    ScriptedDictServer silent([&](ScriptedDictServer& server, int connection) {
        ++connections;
        server.untilClosed(connection);
    });
    const std::string down = "127.0.0.1:" + std::to_string(termora::testing::unusedLocalPort());
    const std::string silentAt = silent.address().endpoint();
    listServers("dict://" + down + "\ndict://" + silentAt + "\n" + address() + "\n");
    // More misses than are asked at once: the silent server holds up the
    // first round alone.
    const std::string text = "ZQXW, QQZXA, QQZXB, QQZXC, QQZXD, QQZXE, QQZXF and QQZXG.\n";
    const auto run = lookup("--explain -", text);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each named once, in the order the short forms that met them were asked.
    const std::string refused = "termora-lookup: DICT server " + down + ": cannot connect (Connection refused)\n";
    const std::string mute = "termora-lookup: DICT server " + silentAt + ": did not answer within the time allowed\n";
    EXPECT_TRUE(run.err == refused + mute || run.err == mute + refused) << run.err;
    EXPECT_EQ(glossaryRows(run.out).at("ZQXW"),
              "ZQXW\ta word only the team knows – naïve\t" + address() + "\t1:1");
    // Asked in the first round at most, never again once it failed.
    EXPECT_LE(connections, 4);
}

}  // namespace
}  // namespace termora
