// The search provider with DICT servers listed, called through a session
// bus of its own (dbus-run-session starting the built service, gdbus as
// the caller): a key only a real dictd on 127.0.0.1 has is a result the
// desktop can describe, a key the dictionary has is answered without
// contacting any server, and a silent or dead server costs the answer
// only its own results.

#include "common/HangGuard.h"
#include "common/TeamGlossaryServer.h"
#include "desktopsearch/generated/ProviderNames.h"
#include "dictclient/ScriptedDictServer.h"
#include "exchange/ExportFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace termora {
namespace {

using exchange::testing::entry;
using termora::testing::HangGuard;
using termora::testing::ScriptedDictServer;
using termora::testing::shellWord;
using termora::testing::TeamGlossaryServer;

namespace fs = std::filesystem;
namespace names = desktopsearch::names;

fs::path folderOf(const char* variable) { return fs::path(std::getenv(variable)); }

// A server that answers every request with "no match" and records them.
void noMatches(ScriptedDictServer& server, int connection) {
    server.greet(connection);
    for (std::string request; !(request = server.readRequest(connection)).empty();) {
        const bool quit = request == "QUIT";
        ScriptedDictServer::sendText(connection, quit ? "221 bye\r\n" : "552 no match\r\n");
        if (quit) return;
    }
}

class ProviderServers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = new TeamGlossaryServer;
        ASSERT_TRUE(s_server->serve({entry("ZQXW", {"a word only the team knows"}),
                                     entry("ZQXWB", {"another of the team's"})}))
            << s_server->problem();
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override {
        // The session bus finds the built service in the user's data folder.
        const fs::path services = folderOf("XDG_DATA_HOME") / "dbus-1/services";
        fs::create_directories(services);
        std::ofstream(services / (std::string(names::kBusName) + ".service"))
            << "[D-BUS Service]\nName=" << names::kBusName << "\nExec=" << TERMORA_SEARCH_PROVIDER
            << " --idle-exit 5\n";
        const fs::path dictionaries = folderOf("XDG_DATA_HOME") / "termora/dictionaries";
        fs::create_directories(dictionaries);
        std::ofstream(dictionaries / "mine.tsv") << "ZZQX\tZed's own Queue\n";
    }
    void TearDown() override {
        fs::remove_all(folderOf("XDG_CONFIG_HOME") / "termora");
        fs::remove_all(folderOf("XDG_DATA_HOME") / "termora");
    }

    static void listServers(const std::vector<std::string>& addresses) {
        const fs::path folder = folderOf("XDG_CONFIG_HOME") / "termora";
        fs::create_directories(folder);
        std::ofstream list(folder / "dict-servers");
        for (const std::string& address : addresses) list << address << '\n';
    }

    static std::string teamAddress() { return s_server->address(); }

    // One gdbus call: the interface's method at its object path.
    static std::string call(const std::string& path, const std::string& method, const std::string& argument) {
        return "gdbus call --session --timeout 20 --dest " + std::string(names::kBusName) + " --object-path " + path +
               " --method " + method + " " + shellWord(argument);
    }

    // The output of the calls, made in turn on one session bus.
    static std::string onSessionBus(const std::vector<std::string>& calls) {
        std::string script;
        for (const std::string& each : calls) script += each + " 2>&1; ";
        FILE* pipe = ::popen(("dbus-run-session -- sh -c " + shellWord(script) + " 2>&1").c_str(), "r");
        if (pipe == nullptr) return {};
        std::string out;
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
        ::pclose(pipe);
        return out;
    }

    static TeamGlossaryServer* s_server;
};

TeamGlossaryServer* ProviderServers::s_server = nullptr;

const std::string kMatch = "org.kde.krunner1.Match";
const std::string kInitial = "org.gnome.Shell.SearchProvider2.GetInitialResultSet";
const std::string kMetas = "org.gnome.Shell.SearchProvider2.GetResultMetas";

TEST_F(ProviderServers, AKeyOnlyTheServerHasIsAResultBothDesktopsShow) {
    HangGuard guard;
    listServers({teamAddress()});
    const std::string out = onSessionBus({call(names::kKRunnerPath, kMatch, "zqxw"),
                                          call(names::kGnomeSearchPath, kInitial, "['zqxw']"),
                                          call(names::kGnomeSearchPath, kMetas, "['ZQXW']")});
    const std::string described = "a word only the team knows (" + teamAddress() + ")";
    // KRunner's match: the key typed, an exact match, its description.
    EXPECT_NE(out.find("('ZQXW', 'ZQXW', 'termora', 100, 1.0, {'subtext': <'" + described + "'>})"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("(['ZQXW', 'ZQXWB'"), std::string::npos) << out;
    EXPECT_NE(out.find("'description': <'" + described + "'>"), std::string::npos) << out;
}

TEST_F(ProviderServers, AKeyTheDictionaryHasAsksNoServer) {
    HangGuard guard;
    ScriptedDictServer recording(noMatches);
    listServers({"dict://" + recording.address().endpoint()});
    const std::string found = onSessionBus({call(names::kKRunnerPath, kMatch, "zzqx")});
    EXPECT_NE(found.find("'ZZQX'"), std::string::npos) << found;
    EXPECT_TRUE(recording.requests().empty());
    // The same server is asked for a text the dictionary misses.
    onSessionBus({call(names::kKRunnerPath, kMatch, "qqzqxwv")});
    EXPECT_FALSE(recording.requests().empty());
}

TEST_F(ProviderServers, SilentAndDeadServersCostOnlyTheirOwnResults) {
    HangGuard guard;
    ScriptedDictServer silent([](ScriptedDictServer& server, int connection) { server.untilClosed(connection); });
    const std::string dead = "dict://127.0.0.1:" + std::to_string(termora::testing::unusedLocalPort());
    listServers({"dict://" + silent.address().endpoint(), dead, teamAddress()});
    const std::string out = onSessionBus({call(names::kGnomeSearchPath, kInitial, "['zqxw']")});
    EXPECT_NE(out.find("(['ZQXW', 'ZQXWB'"), std::string::npos) << out;
}

}  // namespace
}  // namespace termora
