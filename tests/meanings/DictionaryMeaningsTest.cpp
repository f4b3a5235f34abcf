// The meanings a glossary gets from the dictionary a program searches, over
// the fixture store with entries of the user's: which keys count as the
// short form, in which order, where each meaning comes from, the nearest
// keys of a miss.

#include <gtest/gtest.h>

#include "common/FixtureStore.h"
#include "meanings/DictionaryMeanings.h"
#include "store/Dictionary.h"

#include <memory>
#include <string>
#include <vector>

namespace termora {
namespace {

using Meanings = std::vector<std::pair<std::string, std::string>>;

Meanings meaningsOf(const DictionaryMeanings& source, std::string_view shortForm) {
    Meanings meanings;
    for (const auto& [text, origin] : source.meaningsOf(shortForm)) meanings.emplace_back(text, origin);
    return meanings;
}

const UserEntry kUserEntries[] = {
    {"ATM", "Adobe Type Manager"},  // joins "ATM [2]"
    {"ram", "Rapid Access Mine"},   // joins RAM
    {"QZX", "Quiz X"},              // a key of the user's own
};

TEST(DictionaryMeanings, TheKeysEqualToTheShortFormTheOnesSpeltSoFirst) {
    const DictionaryMeanings source(std::make_shared<const Dictionary>(fixture::store().entries(), kUserEntries));
    const std::pair<std::string, std::string> atMoment{"at the moment", "dictionary"};
    const Meanings atm2 = {{"Automatic Teller Machine", "dictionary"},
                           {"Asynchronous Transfer Mode", "dictionary"},
                           {"Adobe Type Manager", "your entries"}};
    const struct {
        const char* shortForm;
        Meanings expected;
    } cases[] = {
        // Both case variants, never "atm." (atmosphere); the user's meaning
        // after the built-in ones of the entry it joins.
        {"ATM", {atm2[0], atm2[1], atm2[2], atMoment}},
        {"atm", {atMoment, atm2[0], atm2[1], atm2[2]}},
        {"Atm", {atMoment, atm2[0], atm2[1], atm2[2]}},
        {"RAM", {{"Random Access Memory", "dictionary"}, {"Rapid Access Mine", "your entries"}}},
        {"QZX", {{"Quiz X", "your entries"}}},
        {"B&W", {{"Black and White", "dictionary"}, {"bread and water", "dictionary"}}},
        // Shown as the window shows them: UTF-8, the apostrophe restored.
        {"SMT",
         {{"\xc3\x89tat Major (\xc3\x89"
           "cole)",
           "dictionary"}}},
        {"DAMHIK, IJK", {{"Don't Ask Me How I Know, I Just Know", "dictionary"}}},
        // A key that only begins with it, one the dictionary cannot hold, none.
        {"DAMHIK", {}},
        {"RA", {}},
        {"\xce\xa9M", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(meaningsOf(source, c.shortForm), c.expected) << c.shortForm;

    const auto builtInAlone = std::make_shared<const Dictionary>(fixture::store().entries());
    EXPECT_EQ(meaningsOf(DictionaryMeanings(builtInAlone), "RAM"), (Meanings{{"Random Access Memory", "dictionary"}}));
    EXPECT_EQ(meaningsOf(DictionaryMeanings(builtInAlone), "QZX"), Meanings{});
}

TEST(DictionaryMeanings, TheNearestKeysOfBothSets) {
    const DictionaryMeanings source(std::make_shared<const Dictionary>(fixture::store().entries(), kUserEntries));
    EXPECT_EQ(source.suggestionsFor("ASAPP"), (std::vector<std::string>{"ASAP", "ISAPI", "SAP"}));
    EXPECT_EQ(source.suggestionsFor("QZY"), (std::vector<std::string>{"QZX"}));
    EXPECT_EQ(source.suggestionsFor("SMX"), (std::vector<std::string>{"SMT"}));
    EXPECT_EQ(source.suggestionsFor("\xce\xa9M"), std::vector<std::string>{});
    const auto builtInAlone = std::make_shared<const Dictionary>(fixture::store().entries());
    EXPECT_EQ(DictionaryMeanings(builtInAlone).suggestionsFor("QZY"), std::vector<std::string>{});
}

}  // namespace
}  // namespace termora
