/*
 * Runs searches over the fixture store and compares the keys found, in order, against lists
 * written out in full. The two helpers turn the record pointers that
 * testing::searchInVisitingOrder and testing::searchInKeyOrder return into key strings. One table
 * of cases covers each SearchMethod, wildcards, the choice of table by the first character and the
 * same-length flag of Anagram. The other tests cover a key stored twice, the full listing code and
 * the two orders of results.
 */
#include "common/FixtureStore.h"
#include "common/StoreSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace termora {
namespace {

// Copies each hit's key in the order given, so an empty hit list gives an empty vector; every
// pointer is dereferenced, so none may be null.
std::vector<std::string> keys(const std::vector<const TSL*>& hits) {
    std::vector<std::string> out;
    for (const TSL* hit : hits) out.emplace_back(hit->S);
    return out;
}

// Fixes the store to the fixture and defaults same to true; in the table only one Anagram case
// passes false.
std::vector<std::string> search(std::string_view text, SearchMethod method, bool same = true) {
    return keys(testing::searchInVisitingOrder(fixture::store(), text, method, same));
}

using Keys = std::vector<std::string>;

TEST(SearchRun, HitsInVisitingOrder) {
    const struct {
        const char* text;
        SearchMethod method;
        bool same;
        Keys expected;
    } cases[] = {
        {"abl", SearchMethod::Exact, true, {"AbL [1]", "ABL [2]", "ABLE"}},
        {"ABL", SearchMethod::Exact, true, {"AbL [1]", "ABL [2]", "ABLE"}},
        {"abl [2]", SearchMethod::Exact, true, {"ABL [2]"}},
        {"asap", SearchMethod::Exact, true, {"ASAP"}},
        {"ram", SearchMethod::Exact, true, {"RAML", "RAM", "RAMAC", "RAMDAC", "RAMP"}},
        // Digits and signs select the table of other initials.
        {"3d", SearchMethod::Exact, true, {"3DES", "3D", "3DC", "3DIF", "3DML", "3DRAM"}},
        {" 3d", SearchMethod::Exact, true, {}},
        {"zzz", SearchMethod::Exact, true, {}},
        {"sap", SearchMethod::Related, true, {"ASAP", "ISAPI", "SAP"}},
        {"[2]", SearchMethod::Related, true, {"ABL [2]", "A.S. [2]", "ATM [2]", "B&W [2]", "Meth [2]"}},
        {"<12>", SearchMethod::ContainingText, true, {"XII"}},
        {"MEMORY", SearchMethod::ContainingText, true, {"RAM", "ROM", "RAMDAC", "3DRAM"}},
        {"don't", SearchMethod::ContainingText, true, {}},
        {"\xc9tat", SearchMethod::ContainingText, true, {"SMT"}},
        {"\xe9tat", SearchMethod::ContainingText, true, {}},
        {"mta", SearchMethod::Anagram, true, {"atm [1]", "ATM [2]", "atm.", "AMT", "MTA", "MAT", "TMA", "TAM"}},
        {"mta", SearchMethod::Anagram, false,
         {"atm [1]", "ATM [2]", "atm.", "AMT", "A", "AM", "MTA", "MAT", "M&A", "TMA", "TA", "TAM", "T-M"}},
        {"atm.", SearchMethod::Anagram, true, {}},
        {"", SearchMethod::Related, true, {}},
        // Wildcards: "*" any run, "?" one character, in Exact and Related.
        {"r?m", SearchMethod::Exact, true, {"RAML", "RAM", "RAMAC", "ROM", "RAMDAC", "RAMP"}},
        {"ram?", SearchMethod::Exact, true, {"RAML", "RAMAC", "RAMDAC", "RAMP"}},
        {"ra*c", SearchMethod::Exact, true, {"RAMAC", "RAMDAC"}},
        {"3d*l", SearchMethod::Exact, true, {"3DML"}},
        // A wildcard first: Exact visits every table.
        {"*ram", SearchMethod::Exact, true, {"RAML", "RAM", "RAMAC", "RAMDAC", "RAMP", "3DRAM"}},
        {"?tm", SearchMethod::Exact, true, {"atm [1]", "ATM [2]", "atm."}},
        {"s?p", SearchMethod::Related, true, {"ASAP", "ISAPI", "SAP"}},
        {"a*p", SearchMethod::Related, true, {"ASAP", "AADCP", "ISAPI", "RAMP", "SAP"}},
        {"[?]", SearchMethod::Related, true,
         {"AbL [1]", "ABL [2]", "a.s. [1]", "A.S. [2]", "atm [1]", "ATM [2]", "b&w [1]", "B&W [2]", "meth [1]",
          "Meth [2]", "METH [3]"}},
        {"r?m*", SearchMethod::ContainingText, true, {}},
    };
    // The typed text is streamed on failure, so a failing row names its term.
    for (const auto& c : cases) EXPECT_EQ(search(c.text, c.method, c.same), c.expected) << c.text;
}

TEST(SearchRun, KeyStoredTwiceIsListedTwice) {
    // Hits are not merged by key: two records spelt the same give two entries.
    EXPECT_EQ(search("blue", SearchMethod::Exact), (Keys{"BLUE", "BLUE"}));
}

TEST(SearchRun, FullListingCodeAppendsEveryRecordAfterTheMethodsHits) {
    const auto& store = fixture::store();
    // The code is searched with Related, and no key holds it, so the method itself finds nothing.
    // Every hit is therefore an appended record, and the count must equal recordCount exactly. The
    // first and last hits show the appended order: tables A to Z, then the table of other
    // initials.
    const auto hits = testing::searchInVisitingOrder(store, kFullListingCode, SearchMethod::Related, true);
    ASSERT_EQ(static_cast<int>(hits.size()), store.recordCount());  // no key holds the code
    EXPECT_EQ(hits.front()->S, "AbL [1]");                         // tables A..Z first,
    EXPECT_EQ(hits.back()->S, "3DRAM");                            // other initials last

    // Exact "80286" finds only that key. With one trailing blank the term finds nothing: nothing
    // is appended, and no key starts with it.
    const auto exact = testing::searchInVisitingOrder(store, "80286", SearchMethod::Exact, true);
    EXPECT_EQ(keys(exact), Keys{"80286"});
    EXPECT_EQ(testing::searchInVisitingOrder(store, "27041995 ", SearchMethod::Exact, true).size(), 0u);
}

// In key order a record whose key matches the typed spelling byte for byte comes first. "ABL"
// lifts "ABL [2]" above "AbL [1]". "AbL" already leads with its own spelling, and "abl" matches no
// key exactly, so those two keep the alphabetical order.
TEST(SearchRun, InKeyOrderTheSpellingTypedFirst) {
    const auto inKeyOrder = [](std::string_view text) {
        return keys(testing::searchInKeyOrder(fixture::store(), text, SearchMethod::Exact, true));
    };
    EXPECT_EQ(inKeyOrder("abl"), (Keys{"AbL [1]", "ABL [2]", "ABLE"}));
    EXPECT_EQ(inKeyOrder("ABL"), (Keys{"ABL [2]", "AbL [1]", "ABLE"}));
    EXPECT_EQ(inKeyOrder("AbL"), (Keys{"AbL [1]", "ABL [2]", "ABLE"}));
}

TEST(SortByKey, AlphabeticalIgnoringCase) {
    // Sorting ignores case but not signs. A digit sorts before any letter, so "3DRAM" comes first.
    // "A" comes next as a prefix of what follows. "a.s. [1]" comes before "AADCP" because '.'
    // sorts below 'a' at the second byte.
    const auto sorted = keys(testing::searchInKeyOrder(fixture::store(), "a", SearchMethod::Related, true));
    ASSERT_GE(sorted.size(), 4u);
    EXPECT_EQ(sorted[0], "3DRAM");
    const std::vector<std::string> head(sorted.begin(), sorted.begin() + 6);
    EXPECT_EQ(head, (Keys{"3DRAM", "A", "a.s. [1]", "A.S. [2]", "AADCP", "AbL [1]"}));
}

}  // namespace
}  // namespace termora
