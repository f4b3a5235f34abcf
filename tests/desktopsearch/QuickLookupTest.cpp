// The desktop's search: which keys answer the words typed and in which
// order, what each result says, the key of a result looked up again, the
// bounds on a request, and the service's command line.

#include "common/FixtureStore.h"
#include "desktopsearch/DesktopRequests.h"
#include "desktopsearch/ProviderOptions.h"
#include "desktopsearch/QuickLookup.h"
#include "search/SearchMethod.h"
#include "store/Dictionary.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora {
namespace {

using desktopsearch::QuickResult;

std::vector<std::string> keysOf(const std::vector<QuickResult>& results) {
    std::vector<std::string> keys;
    for (const QuickResult& result : results) keys.push_back(result.key);
    return keys;
}

// The results as a provider gets them: the dictionary is not the test's to
// free, and each set's near keys are made for it.
std::vector<QuickResult> quickResults(const Dictionary& dictionary, std::string_view typed) {
    DictionarySuggestions suggestions;
    return desktopsearch::quickResults(std::shared_ptr<const Dictionary>(&dictionary, [](const Dictionary*) {}),
                                       suggestions, typed)
        .results;
}

// The fixture's entries with a few of the user's: keys of their own (ATMS
// beside the fixture's ATM), and meanings added to RAM.
const Dictionary& withUserEntries() {
    static const std::vector<UserEntry> user = {{"ZZQ", {"Zed Zed Queue"}},
                                                 {"ram", {"Rapid Access Mine"}},
                                                 {"ATMS", {"Assumption based Truth Maintenance System"}}};
    static const Dictionary dictionary(fixture::store().entries(), user);
    return dictionary;
}

TEST(QuickLookup, KeysBeginningWithTheTextThenKeysHoldingItTheKeyTypedAndShorterKeysFirst) {
    const Dictionary builtIn(fixture::store().entries());
    const struct {
        const Dictionary& dictionary;
        std::string typed;
        std::vector<std::string> keys;
    } cases[] = {
        // Exact's five fill the handful: 3DRAM, which only Related finds, is left out.
        {builtIn, "ram", {"RAM", "RAML", "RAMP", "RAMAC", "RAMDAC"}},
        {builtIn, "RAM", {"RAM", "RAML", "RAMP", "RAMAC", "RAMDAC"}},
        {builtIn, "  ram \t", {"RAM", "RAML", "RAMP", "RAMAC", "RAMDAC"}},
        {builtIn, "ramd", {"RAMDAC"}},
        // Related fills up after Exact, shorter keys first.
        {builtIn, "am", {"AM", "AMT", "AMMA", "RAM", "TAM"}},
        {builtIn, "dram", {"3DRAM"}},
        // With wildcards, the keys Exact finds first all the same.
        {builtIn, "r?m", {"RAM", "ROM", "RAML", "RAMP", "RAMAC"}},
        // Signs and case suffixes aside, each of these is the key typed.
        {builtIn, "atm", {"atm [1]", "ATM [2]", "atm."}},
        {builtIn, "b&w", {"b&w [1]", "B&W [2]"}},
        {builtIn, "3d", {"3D", "3DC", "3DES", "3DIF", "3DML"}},
        // Words typed apart are one text, as the window's search box holds it.
        {builtIn, "damhik,  ijk", {"DAMHIK, IJK"}},
        // A term as people write it finds its keys: a plural (the
        // singular's keys first), full stops, quotes and punctuation.
        {builtIn, "ATMs", {"ATM [2]", "atm [1]", "atm."}},
        {withUserEntries(), "ATMs", {"ATM [2]", "atm [1]", "atm.", "ATMS"}},
        {withUserEntries(), "ATMS", {"ATMS"}},
        {builtIn, "A.S.A.P.", {"ASAP"}},
        {builtIn, "\u201cRAM\u201d,", {"RAM", "RAML", "RAMP", "RAMAC", "RAMDAC"}},
        // A term that finds nothing gives the keys it may have meant,
        // nearest first, the user's too.
        {builtIn, "ASAPP", {"ASAP", "ISAPI", "SAP"}},
        {builtIn, "RAMM", {"RAM", "RAML", "RAMP"}},
        {withUserEntries(), "ZZQQ", {"ZZQ"}},
        // Nothing found and nothing near, nothing to look up.
        {builtIn, "qqqq", {}},
        {builtIn, "", {}},
        {builtIn, " \t ", {}},
        {builtIn, "27041995", {}},
        {builtIn, "\xe6\x97\xa5", {}},         // no character of the dictionary's code page
        {builtIn, "ram\xff", {}},              // not UTF-8
        {builtIn, "r\x01m", {}},               // a control character
        {builtIn, std::string(257, 'a'), {}},  // longer than the search box holds
        // The user's entries beside the built-in ones.
        {withUserEntries(), "zz", {"ZZQ"}},
        {withUserEntries(), "ram", {"RAM", "RAML", "RAMP", "RAMAC", "RAMDAC"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keysOf(quickResults(c.dictionary, c.typed)), c.keys) << c.typed;
    }
}

TEST(QuickLookup, ResultsSayTheirFirstMeaningsAndWhetherTheyAreTheKeyTyped) {
    const Dictionary builtIn(fixture::store().entries());
    EXPECT_EQ(quickResults(builtIn, "sap"),
              (std::vector<QuickResult>{
                  {"SAP", "Service Access Point", true},
                  {"ASAP", "As Soon As Possible; Army Substance Abuse Program; Always Say A Prayer", false},
                  {"ISAPI", "Internet Server Application Programming Interface", false}}));
    // A key suggested is no key typed.
    EXPECT_EQ(quickResults(builtIn, "ASAPP").front(),
              (QuickResult{"ASAP", "As Soon As Possible; Army Substance Abuse Program; Always Say A Prayer", false}));
    const auto ram = quickResults(withUserEntries(), "ram");
    ASSERT_FALSE(ram.empty());
    EXPECT_EQ(ram.front(), (QuickResult{"RAM", "Random Access Memory; Rapid Access Mine", true}));
    EXPECT_FALSE(ram.back().sameKey);
}

// A miss is what lets the provider ask the user's DICT servers.
TEST(QuickLookup, AMissIsAnyTextTheDictionaryHasNoKeyFor) {
    const Dictionary builtIn(fixture::store().entries());
    const struct {
        std::string typed;
        bool missed;
    } cases[] = {
        {"ram", false}, {"ASAPP", true}, {"qqzqxwv", true}, {"αβ", true}, {std::string(kFullListingCode), false},
    };
    for (const auto& c : cases) {
        DictionarySuggestions suggestions;
        const auto answer = desktopsearch::quickResults(
            std::shared_ptr<const Dictionary>(&builtIn, [](const Dictionary*) {}), suggestions, c.typed);
        EXPECT_EQ(answer.missed, c.missed) << c.typed;
    }
}

TEST(QuickLookup, AResultsKeyIsLookedUpAgainExactlyAsGiven) {
    const Dictionary builtIn(fixture::store().entries());
    const struct {
        const Dictionary& dictionary;
        std::string key;
        std::optional<QuickResult> result;
    } cases[] = {
        {builtIn, "RAM", QuickResult{"RAM", "Random Access Memory", true}},
        {builtIn, "ATM [2]", QuickResult{"ATM [2]", "Automatic Teller Machine; Asynchronous Transfer Mode", true}},
        {builtIn, "DAMHIK, IJK", QuickResult{"DAMHIK, IJK", "Don't Ask Me How I Know, I Just Know", true}},
        {builtIn, "SMT",
         QuickResult{"SMT",
                     "\xc3\x89tat Major (\xc3\x89"
                     "cole)",
                     true}},
        {builtIn, "ram", std::nullopt},  // a key is given out spelt as it is
        {builtIn, "ATM", std::nullopt},  // without its case suffix it is no key
        {builtIn, "ZZQ", std::nullopt},
        {builtIn, "", std::nullopt},
        {builtIn, "RAM\xff", std::nullopt},
        {withUserEntries(), "ZZQ", QuickResult{"ZZQ", "Zed Zed Queue", true}},
        {withUserEntries(), "RAM", QuickResult{"RAM", "Random Access Memory; Rapid Access Mine", true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(desktopsearch::resultForKey(c.dictionary, c.key), c.result) << c.key;
    }
}

TEST(QuickLookup, DescriptionsHoldTheFirstMeaningsInOneLineOfAHundredCharacters) {
    const std::string longWord(150, 'x');
    const std::string longWords = [] {
        std::string text;
        for (int i = 0; i < 30; ++i) text += "word ";
        return text + "end";
    }();
    const std::string manyMeanings = [] {
        std::string text;
        for (int i = 1; i <= 20; ++i) text += "<" + std::to_string(i) + "> meaning number " + std::to_string(i) + " ";
        return text.substr(0, text.size() - 1);
    }();
    const struct {
        std::string expansion;
        std::string description;
    } cases[] = {
        {"Random Access Memory", "Random Access Memory"},
        {"<1> Anglo-Saxon <2> Associate in Science", "Anglo-Saxon; Associate in Science"},
        {fixture::kTwelveMeanings, "one; two; three; four; five; six; seven; eight; nine; ten; eleven; twelve"},
        {"Don\x02t Ask", "Don't Ask"},
        {"\xc9tat Major", "\xc3\x89tat Major"},
        // A hundred characters in two hundred bytes still fit.
        {std::string(100, '\xe9'),
         [] {
             std::string text;
             for (int i = 0; i < 100; ++i) text += "\xc3\xa9";
             return text;
         }()},
        // A first meaning too long is cut, at a blank when one is near.
        {longWord, std::string(99, 'x') + "…"},
        {longWords, longWords.substr(0, 94) + "…"},
        // Meanings that no longer fit are left out, and say so.
        {manyMeanings, "meaning number 1; meaning number 2; meaning number 3; meaning number 4; meaning number 5; …"},
    };
    for (const auto& c : cases) EXPECT_EQ(desktopsearch::description(c.expansion), c.description) << c.expansion;
}

TEST(QuickLookup, TheKeyTypedIsSurestAndEachLaterPlaceLessSo) {
    const struct {
        std::size_t place;
        bool sameKey;
        double relevance;
    } cases[] = {{0, true, 1.0}, {2, true, 1.0}, {0, false, 0.9}, {3, false, 0.6}, {8, false, 0.1}, {50, false, 0.1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(desktopsearch::relevance(c.place, c.sameKey), c.relevance) << c.place << " " << c.sameKey;
    }
}

TEST(DesktopRequests, WordsBeyondWhatASearchBoxHoldsAreNotConverted) {
    const struct {
        QStringList words;
        std::optional<std::string> text;
    } cases[] = {
        {{}, ""},
        {{"ram"}, "ram"},
        {{"teller", "machine"}, "teller machine"},
        {{QString::fromUtf8("caf\xc3\xa9")}, "caf\xc3\xa9"},
        {{QString(512, 'a')}, std::string(512, 'a')},  // searchText refuses it, as the window does
        {{QString(513, 'a')}, std::nullopt},
        {QStringList(10000, "a"), std::nullopt},
        {{QString(10'000'000, 'a')}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(typedText(c.words), c.text) << c.words.size();
    EXPECT_EQ(boundedIdentifiers(QStringList(10000, "RAM")).size(), kMaxIdentifiers);
    EXPECT_EQ(boundedIdentifiers({"RAM", "ROM"}), (QStringList{"RAM", "ROM"}));
}

TEST(ProviderOptions, ReadsTheIdleTimeHelpAndVersion) {
    using desktopsearch::ProviderOptions;
    using std::chrono::seconds;
    const struct {
        std::vector<std::string> args;
        std::optional<ProviderOptions> options;
    } cases[] = {
        {{}, ProviderOptions{}},
        {{"--idle-exit", "2"}, ProviderOptions{false, false, seconds(2)}},
        {{"--idle-exit", "86400"}, ProviderOptions{false, false, seconds(86400)}},
        {{"--idle-exit=5"}, ProviderOptions{false, false, seconds(5)}},
        {{"--help"}, ProviderOptions{true, false, desktopsearch::kDefaultIdleExit}},
        {{"--version"}, ProviderOptions{false, true, desktopsearch::kDefaultIdleExit}},
        {{"--idle-exit"}, std::nullopt},
        {{"--idle-exit", "0"}, std::nullopt},
        {{"--idle-exit", "86401"}, std::nullopt},
        {{"--idle-exit", "5s"}, std::nullopt},
        {{"--bogus"}, std::nullopt},
        {{"ram"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = desktopsearch::parseProviderArguments(c.args);
        EXPECT_EQ(parsed.options, c.options) << (c.args.empty() ? "(none)" : c.args.back());
        EXPECT_EQ(parsed.error.empty(), c.options.has_value()) << parsed.error;
    }
}

}  // namespace
}  // namespace termora
