// The readings of a typed term, and the search through them over a small
// dictionary whose keys differ in the ways people write them.

#include "common/AcronymStore.h"
#include "search/DictionarySearch.h"
#include "search/TypedTerm.h"
#include "store/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace termora {
namespace {

using namespace std::string_view_literals;
using Texts = std::vector<std::string>;

std::vector<Texts> readings(std::string_view typed) {
    std::vector<Texts> out;
    for (const TermReading& reading : termReadings(typed)) out.push_back(reading.texts);
    return out;
}

TEST(TermReadings, TheTermAsTypedFirstThenForgiven) {
    const struct {
        std::string_view typed;
        std::vector<Texts> expected;
    } cases[] = {
        {"", {}},
        {"ATM", {{"ATM"}}},
        // Plurals and possessives of capitals: the singular first.
        {"ATMs", {{"ATM", "ATMs"}}},
        {"URLs", {{"URL", "URLs"}}},
        {"API's", {{"API", "API's"}}},
        {"API\x92s", {{"API", "API\x92s"}}},  // the typographic apostrophe
        {"3Ds", {{"3D", "3Ds"}}},
        {"U.S.A.'s", {{"U.S.A.", "U.S.A.'s"}, {"USA", "USA's"}}},
        {"\xc9TATs", {{"\xc9TAT", "\xc9TATs"}}},  // an accented capital
        // Not plurals: capitals only, one letter before the s (the symbol
        // of arsenic), small letters in the stem, no capital at all.
        {"ATMS", {{"ATMS"}}},
        {"ATM'S", {{"ATM'S"}}},
        {"As", {{"As"}}},
        {"'s", {{"'s"}, {"s"}}},
        {"PhDs", {{"PhDs"}}},
        {"R\xe9s", {{"R\xe9s"}}},
        {"atms", {{"atms"}}},
        {"1990s", {{"1990s"}}},
        // What surrounds a selected word.
        {"\"ATM\",", {{"\"ATM\","}, {"ATM"}}},
        {"(ATMs).", {{"(ATMs)."}, {"ATM", "ATMs"}}},
        {"ATMs'", {{"ATMs'"}, {"ATM", "ATMs"}}},
        {"\x93" "ASAP\x94", {{"\x93" "ASAP\x94"}, {"ASAP"}}},
        {"\xab" "ASAP\xbb", {{"\xab" "ASAP\xbb"}, {"ASAP"}}},
        {"\x91" "ASAP\x92", {{"\x91" "ASAP\x92"}, {"ASAP"}}},
        {"\xbf" "ASAP?", {{"\xbf" "ASAP"}, {"\xbf" "ASAP?"}, {"ASAP"}}},
        {"[ASAP]:", {{"[ASAP]:"}, {"ASAP"}}},
        {"{ASAP};", {{"{ASAP};"}, {"ASAP"}}},
        {"<ASAP>!", {{"<ASAP>!"}, {"ASAP"}}},
        {"ASAP\x85", {{"ASAP\x85"}, {"ASAP"}}},  // an ellipsis
        {" \t ASAP\xa0\r\n", {{" \t ASAP\xa0\r\n"}, {"ASAP"}}},
        {"\"AT&T\"", {{"\"AT&T\""}, {"AT&T"}}},  // signs inside stay
        {"\"rock 'n' roll\"", {{"\"rock 'n' roll\""}, {"rock 'n' roll"}}},
        {"[2]", {{"[2]"}, {"2"}}},
        // Full stops: the last goes with the sentence, then all of them.
        {"A.S.A.P.", {{"A.S.A.P."}, {"A.S.A.P"}, {"ASAP"}}},
        {"U.S.A", {{"U.S.A"}, {"USA"}}},
        {"\"e.g.,\"", {{"\"e.g.,\""}, {"e.g"}, {"eg"}}},
        {"atm.", {{"atm."}, {"atm"}}},
        // Nothing but what is taken away: the term stays as typed.
        {"...", {{"..."}}},
        {"?", {{"?"}}},
        {"???", {{"???"}}},
        // A question mark at the end asks a question before it is a wildcard.
        {"ATM?", {{"ATM"}, {"ATM?"}}},
        {"ATMs??", {{"ATM", "ATMs"}, {"ATMs??"}}},
        {"A??", {{"A"}, {"A??"}}},
        {"A?M", {{"A?M"}}},
        // The code that lists every record works only as typed.
        {"27041995", {{"27041995"}}},
        {"27041995 ", {{"27041995 "}}},
        {"27041995?", {{"27041995?"}}},
        {"\"ATM?\"", {{"\"ATM?\""}, {"ATM"}}},
        {" ", {{" "}}},
        {"\"\"", {{"\"\""}}},
        {"r?m*", {{"r?m*"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(readings(c.typed), c.expected) << c.typed;
}

// A dictionary with plurals and dotted forms among its keys.
const PackedEntries& entries() {
    static constexpr TSL kA[] = {
        {"ATMS"sv, "Assumption based Truth Maintenance System"sv},
        {"ATM"sv, "<1> Automatic Teller Machine <2> Asynchronous Transfer Mode"sv},
        {"API"sv, "Application Programming Interface"sv},
        {"ASAP"sv, "As Soon As Possible"sv},
        {"A.D."sv, "anno Domini"sv},
        {"AD"sv, "Active Directory"sv},
        {"atm."sv, "atmosphere"sv},
        {"ABL [2]"sv, "Allowable Business Loss"sv},
    };
    static constexpr TSL kM[] = {{"MTA"sv, "Mail Transfer Agent"sv}, {"MAST"sv, "Mast Antenna"sv}};
    static constexpr TSL kS[] = {{"SMAT"sv, "Small Arms Training"sv}};
    static constexpr TSL kT[] = {{"TAM"sv, "Total Addressable Market"sv}};
    static constexpr TSL kU[] = {{"U.S.A."sv, "United States of America"sv}, {"USA"sv, "United States Army"sv}};
    static const AcronymStore store = [] {
        AcronymStore::Tables tables{};
        tables[0] = kA;
        tables[12] = kM;
        tables[18] = kS;
        tables[19] = kT;
        tables[20] = kU;
        return AcronymStore(tables);
    }();
    return store.entries();
}

TEST(FindForgiving, TheFirstReadingThatFindsIsShownWithWhatWasSearched) {
    const struct {
        std::string_view typed;
        SearchMethod method;
        Texts keys;
        std::string_view note;
    } cases[] = {
        {"ATM", SearchMethod::Exact, {"ATM", "atm.", "ATMS"}, ""},
        {"ATMS", SearchMethod::Exact, {"ATMS"}, ""},
        // The singular's hits first, then those only the plural finds.
        {"ATMs", SearchMethod::Exact, {"ATM", "atm.", "ATMS"}, "Showing results for ATM and ATMs"},
        {"ATMs", SearchMethod::Anagram, {"ATM", "atm.", "MTA", "TAM", "ATMS", "MAST", "SMAT"},
         "Showing results for ATM and ATMs"},
        {"API's", SearchMethod::Exact, {"API"}, "Showing results for API"},
        {"\"ASAP\",", SearchMethod::Exact, {"ASAP"}, "Showing results for ASAP"},
        {"(ATMs).", SearchMethod::Related, {"ATM", "atm.", "ATMS"}, "Showing results for ATM and ATMs"},
        {"A.S.A.P.", SearchMethod::Exact, {"ASAP"}, "Showing results for ASAP"},
        {"a.s.a.p.", SearchMethod::Related, {"ASAP"}, "Showing results for asap"},
        // A dotted form that finds something stays.
        {"U.S.A.", SearchMethod::Exact, {"U.S.A."}, ""},
        {"A.D.", SearchMethod::Exact, {"A.D."}, ""},
        {"U.S.A.'s", SearchMethod::Exact, {"U.S.A."}, "Showing results for U.S.A."},
        // A question, and a wildcard inside the term.
        {"ATM?", SearchMethod::Exact, {"ATM", "atm.", "ATMS"}, "Showing results for ATM"},
        {"a?d", SearchMethod::Exact, {"A.D."}, ""},
        // The term as typed, when it finds, keeps what it found.
        {"atm.", SearchMethod::Exact, {"atm."}, ""},
        {"[2]", SearchMethod::Related, {"ABL [2]"}, ""},
        {"e ", SearchMethod::ContainingText, {"ABL [2]", "AD", "ATM", "ATMS", "TAM"}, ""},
        {"?", SearchMethod::Exact, {"A.D.", "ABL [2]", "AD", "API", "ASAP", "ATM", "atm.", "ATMS", "MAST", "MTA", "SMAT",
                                    "TAM", "U.S.A.", "USA"}, ""},
        // Nothing in any reading.
        {"ZZQs.", SearchMethod::Exact, {}, ""},
        {"", SearchMethod::Exact, {}, ""},
    };
    const Dictionary dictionary(entries());
    for (const auto& c : cases) {
        const ForgivingResult found = findForgiving(c.typed, [&](std::string_view text) {
            return findInKeyOrder(dictionary, text, c.method, true);
        });
        Texts keys;
        for (const DictionaryHit hit : found.hits) keys.emplace_back(entries().key(hit.record));
        EXPECT_EQ(keys, c.keys) << c.typed;
        EXPECT_EQ(found.note, c.note) << c.typed;
    }
}

// The searched texts are those that found something; a hit is shown once,
// where the first text that found it put it.
TEST(FindForgiving, EachHitOnceAndOnlyTheTextsThatFound) {
    const auto search = [](std::string_view text) -> std::vector<DictionaryHit> {
        if (text == "CD") return {{4, false}, {1, true}};
        if (text == "CDs") return {{1, true}, {9, false}};
        return {};
    };
    ForgivingResult found = findForgiving("CDs", search);
    EXPECT_EQ(found.hits, (std::vector<DictionaryHit>{{4, false}, {1, true}, {9, false}}));
    EXPECT_EQ(found.searched, (Texts{"CD", "CDs"}));
    found = findForgiving("\"CD\"", search);
    EXPECT_EQ(found.searched, (Texts{"CD"}));
    EXPECT_EQ(found.note, "Showing results for CD");
    // Built-in record 4 and the user's record 4 are two hits.
    found = findForgiving("DVDs", [](std::string_view text) -> std::vector<DictionaryHit> {
        return {{4, text == "DVD"}};
    });
    EXPECT_EQ(found.hits, (std::vector<DictionaryHit>{{4, true}, {4, false}}));
}

}  // namespace
}  // namespace termora
