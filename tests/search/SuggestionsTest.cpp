// "Did you mean": the index of near keys against the distance to every key,
// and the suggestions over the fixture and a few entries of the user's.

#include "common/AcronymStore.h"
#include "common/FixtureStore.h"
#include "search/EditDistance.h"
#include "search/NearKeys.h"
#include "search/Suggestions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace termora {

void PrintTo(const Suggestion& s, std::ostream* out) {
    *out << "{" << s.text << ", " << s.distance << ", " << s.meanings << "}";
}

namespace {

// Every record of the set within reach, the slow way.
std::vector<NearKey> nearByDistance(const PackedEntries& entries, std::string_view compared) {
    std::vector<NearKey> near;
    if (compared.empty()) return near;
    const int reach = editsWithinReach(compared);
    for (RecordNumber r = 0; r < entries.count(); ++r) {
        const int distance = editDistance(compared, entries.anagramKey(r), reach);
        if (distance <= reach) near.push_back({r, distance});
    }
    return near;
}

// Terms made from the dictionary's own keys by one or two edits of every
// kind, so that many keys lie within reach, and a few random ones.
std::vector<std::string> editedKeys(const PackedEntries& entries) {
    std::mt19937 random(29);
    const auto below = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
    const auto letter = [&] { return "abcdefghijklmnopqrstuvwxyz0123456789 "[below(37)]; };
    const auto edit = [&](std::string& s) {
        switch (below(4)) {
            case 0: s.insert(below(s.size() + 1), 1, letter()); break;
            case 1: if (!s.empty()) s.erase(below(s.size()), 1); break;
            case 2: if (!s.empty()) s[below(s.size())] = letter(); break;
            default:
                if (s.size() >= 2) {
                    const std::size_t at = below(s.size() - 1);
                    std::swap(s[at], s[at + 1]);
                }
        }
    };
    std::vector<std::string> terms;
    for (RecordNumber r = 0; r < entries.count(); r += 61) {
        std::string once(entries.anagramKey(r));
        edit(once);
        std::string twice = once;
        edit(twice);
        terms.insert(terms.end(), {std::string(entries.anagramKey(r)), once, twice});
    }
    for (std::size_t length = 1; length <= 22; ++length) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i) s += letter();
        terms.push_back(s);
    }
    terms.insert(terms.end(), {"a", "x", "aa", "aaaa", "aaaaa", "eeeeeeee", "\xe9t\xe9"});
    return terms;
}

TEST(NearKeyIndex, FindsEveryKeyWithinReachAndNoOther) {
    const PackedEntries& entries = AcronymStore::builtIn().entries();
    const NearKeyIndex index(entries);
    std::size_t found = 0;
    for (const std::string& term : editedKeys(entries)) {
        const std::vector<NearKey> near = index.near(term);
        ASSERT_EQ(near, nearByDistance(entries, term)) << "'" << term << "'";
        found += near.size();
    }
    EXPECT_GT(found, 1000u);  // the terms do reach keys
}

TEST(NearKeyIndex, ShortAndEmptySets) {
    const PackedEntries& entries = fixture::store().entries();
    const NearKeyIndex index(entries);
    EXPECT_EQ(index.near(""), std::vector<NearKey>{});
    EXPECT_EQ(index.near(std::string(200, 'a')), std::vector<NearKey>{});
    for (const std::string term : {"a", "ab", "asap", "asapp", "ramdax", "3dram", "xij", "zzzzzzzz"}) {
        EXPECT_EQ(index.near(term), nearByDistance(entries, term)) << term;
    }
    const AcronymStore empty(AcronymStore::Tables{});
    EXPECT_EQ(NearKeyIndex(empty.entries()).near("asap"), std::vector<NearKey>{});
}

std::vector<std::string> textsOf(const std::vector<Suggestion>& suggestions) {
    std::vector<std::string> texts;
    for (const Suggestion& s : suggestions) texts.push_back(s.text);
    return texts;
}

TEST(Suggestions, NearestFirstThenMostMeaningsThenKeyOrder) {
    const NearKeyIndex index(fixture::store().entries());
    const struct {
        const char* term;
        std::vector<std::string> expected;
    } cases[] = {
        {"ASAPP", {"ASAP", "ISAPI", "SAP"}},  // one deletion, then two edits
        {"ATN", {"ATM", "atm.", "ATT"}},     // replacements; atm [1] and ATM [2] are one
        {"SPA", {"SAP"}},                    // neighbours swapped
        {"RAX", {"RAM"}},                    // an insertion
        // Up to 4 characters one edit reaches, beyond that two.
        {"RAMX", {"RAM", "RAML", "RAMP"}},
        {"RAMDAX", {"RAMDAC", "RAMAC"}},
        // Signs and letter case are no edits; the term as typed is not
        // suggested, another spelling of it is.
        {"A-S-A-P", {"ASAP", "SAP"}},
        {"asap", {"SAP"}},
        {"Asap", {"SAP"}},
        {"atm [2]", {"atm.", "AM", "AMT", "ATT", "T-M", "TAM"}},
        {"AT", {"A.S.", "ATM", "A", "AM", "AMT", "atm.", "ATT", "MAT", "TA"}},
        {"XIJ", {"XII"}},
        {"3DRAX", {"3DRAM"}},
        {"ZZZZZZZ", {}},
        {"", {}},
        {"...", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(textsOf(suggestKeys(c.term, index, nullptr, nullptr)), c.expected) << c.term;

    EXPECT_EQ(suggestKeys("ATN", index, nullptr, nullptr).front(), (Suggestion{"ATM", 1, 3}));
    EXPECT_EQ(textsOf(suggestKeys("AT", index, nullptr, nullptr, 3)), (std::vector<std::string>{"A.S.", "ATM", "A"}));
}

TEST(Suggestions, TheUsersEntriesBesideTheBuiltInOnes) {
    const PackedEntries& builtIn = fixture::store().entries();
    const std::vector<UserEntry> user = {
        {"asap", "Any Space A Planet"},  // joins ASAP: its meanings counted once, with the user's
        {"ASAPX", "<1> one <2> two <3> three <4> four <5> five"},
        {"QZ0", "zero"}, {"QZ1", "one"}, {"QZ2", "two"}, {"QZ3", "three"}, {"QZ4", "four"}, {"QZ5", "five"},
        {"QZ6", "six"}, {"QZ7", "seven"}, {"QZ8", "eight"}, {"QZ9", "nine"}, {"QZA", "a"}, {"QZ", "<1> q <2> z"},
    };
    const OwnEntries own(builtIn, user);
    const NearKeyIndex builtInIndex(builtIn);
    const NearKeyIndex ownIndex(own.entries());
    EXPECT_EQ(suggestKeys("ASAPP", builtInIndex, &own, &ownIndex),
              (std::vector<Suggestion>{{"ASAPX", 1, 5}, {"ASAP", 1, 4}, {"ISAPI", 2, 1}, {"SAP", 2, 1}}));
    // Ten at most: QZ with two meanings first, then nine of the eleven in key order.
    EXPECT_EQ(textsOf(suggestKeys("QZX", builtInIndex, &own, &ownIndex)),
              (std::vector<std::string>{"QZ", "QZ0", "QZ1", "QZ2", "QZ3", "QZ4", "QZ5", "QZ6", "QZ7", "QZ8"}));
    // Without the user's index the built-in keys alone, ASAP as replaced.
    EXPECT_EQ(textsOf(suggestKeys("ASAPP", builtInIndex, &own, nullptr)), (std::vector<std::string>{"ISAPI", "SAP"}));
}

}  // namespace
}  // namespace termora
