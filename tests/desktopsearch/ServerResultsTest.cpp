// When the desktop's search asks the user's DICT servers (only for a text
// the dictionary has no key for, never a single character) and what their
// entries look like beside the keys the text may have meant.

#include "desktopsearch/ServerResults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace termora::desktopsearch {
namespace {

using dictclient::RemoteEntry;

// Server address given to every team entry; the expected descriptions repeat it exactly as written
// here.
const std::string kTeam = "dict://127.0.0.1:2628/team";

TEST(ServerResults, OnlyTextTheDictionaryMissesIsSent) {
    const QuickAnswer found{{{"ATM", "Automated Teller Machine", true}}, false};
    const QuickAnswer suggested{{{"ATM", "Automated Teller Machine", false}}, true};
    const QuickAnswer nothing{{}, true};
    struct Case {
        const QuickAnswer& local;
        std::string typed;
        std::optional<std::string> asked;
    };
    // Surrounding spaces are trimmed and inner runs collapse to one space, and a trailing '?' is
    // dropped. The result is not sent if it is one character (counted in characters, so "é" in two
    // bytes is one), or holds a '*' or a control byte, or is only spaces. "Z?" loses its '?' and
    // is then one character; "found" sends nothing because the dictionary holds the key.
    const Case cases[] = {
        {found, "atm", std::nullopt},
        {suggested, "ATMQ", "ATMQ"},
        {nothing, "  zq  xw ", "zq xw"},
        {nothing, "ZQXW?", "ZQXW"},
        {nothing, "Z", std::nullopt},
        {nothing, "é", std::nullopt},  // one character in two bytes
        {nothing, "éa", "éa"},
        {nothing, "Z?", std::nullopt},
        {nothing, "ZQ*", std::nullopt},
        {nothing, "   ", std::nullopt},
        {nothing, "ab\x01", std::nullopt},
        {nothing, "αβ", "αβ"},
    };
    for (const Case& c : cases) EXPECT_EQ(serverTerm(c.local, c.typed), c.asked) << c.typed;
}

// Server keys precede suggestions. The second "ZQXW" from another server is dropped because the
// key is already there, and the suggested "zqxwa" yields to the server entry. A description is the
// first meaning plus the server in parentheses, or only the server when there is no meaning.
TEST(ServerResults, ServerKeysComeFirstEachOnceMarkedWithTheServer) {
    const std::vector<RemoteEntry> entries = {
        {"ZQXW", kTeam, {"a word only the team knows", "a second meaning"}},
        {"zqxwa", kTeam, {}},
        {"ZQXW", "dict://other.example/all", {"the other server's"}},
    };
    const std::vector<QuickResult> suggested = {{"ZQX", "Zed Queue", false}, {"zqxwa", "from the dictionary", false}};
    const std::vector<QuickResult> expected = {
        {"ZQXW", "a word only the team knows (" + kTeam + ")", true},
        {"zqxwa", kTeam, false},
        {"ZQX", "Zed Queue", false},
    };
    EXPECT_EQ(withServerResults(entries, "zqxw", suggested), expected);
}

// Six server keys plus one suggestion are cut to kMaxResults, and ending at "AB5" shows server
// keys fill the places first. The 300-character meaning is shortened so that "…" and the server
// suffix still fit; the "…" is one character but three bytes.
TEST(ServerResults, AtMostAHandfulAndALongMeaningIsCutBeforeTheServer) {
    std::vector<RemoteEntry> entries;
    for (const char* key : {"AB1", "AB2", "AB3", "AB4", "AB5", "AB6"}) entries.push_back({key, kTeam, {"m"}});
    entries.front().meanings = {std::string(300, 'x')};
    const auto results = withServerResults(entries, "AB", {{"ABC", "suggested", false}});
    ASSERT_EQ(results.size(), kMaxResults);
    EXPECT_EQ(results.back().key, "AB5");
    const std::string& first = results.front().description;
    EXPECT_TRUE(first.ends_with("… (" + kTeam + ")")) << first;
    EXPECT_LE(first.size(), kDescriptionLength + 2);  // the "…" takes three bytes
}

}  // namespace
}  // namespace termora::desktopsearch
