// Where each meaning of a hit comes from, beside the fixture's built-in
// entries: the built-in dictionary or one of the user's files, with the
// domain its line names; what a chosen source keeps of a hit.

#include "common/FixtureStore.h"
#include "store/MeaningSources.h"
#include "store/UserEntries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace termora {
namespace {

using sources::Kind;
using sources::MeaningSource;
using sources::SourceChoice;

// All the cases share the fixture store's packed entries, and every dictionary made here is built
// beside them.
const PackedEntries& builtIn() { return fixture::store().entries(); }

using Files = std::vector<std::pair<std::string, std::string>>;  // name in the data folder, bytes

// The dictionary the files make beside the fixture's, with the lines they were read from.
struct Made {
    // The entries and lines read from every file, handed whole to OwnEntries when the dictionary
    // is built.
    UserEntries user;
    std::unique_ptr<Dictionary> dictionary;
};
// Each file is read as "/data/" plus its name, and OwnEntries is given "/data/" as well, which is
// why the sources the tests expect name "New.txt" rather than "/data/New.txt". When no file yields
// an entry, as with made({}), the dictionary is built with a null own part.
std::unique_ptr<Made> made(const Files& files) {
    auto result = std::make_unique<Made>();
    for (const auto& [name, bytes] : files) addUserFile(result->user, "/data/" + name, bytes);
    auto own = result->user.entries.empty()
                   ? nullptr
                   : std::make_unique<const OwnEntries>(builtIn(), result->user, "/data/");
    result->dictionary = std::make_unique<Dictionary>(builtIn(), std::move(own));
    return result;
}

// A default MeaningSource is what a built-in meaning reports; file() sets the first field false,
// with the file's name and the domain its line names, empty when it names none.
const MeaningSource kBuiltIn{};
MeaningSource file(std::string_view name, std::string_view domain = {}) { return {false, name, domain}; }

// Each hit gets one source per meaning, in order: built-in ASAP has three meanings, and team.tsv's
// two add only "Another Service", because "as soon as possible" already matches a built-in one
// whatever its case. Likewise "zzq,Zed" repeats a meaning already read and gets no source of its
// own.
TEST(MeaningSources, EachMeaningOfAHitNamesItsSource) {
    const struct {
        const char* what;
        Files files;
        const char* key;
        std::vector<MeaningSource> expected;
    } cases[] = {
        {"built-in only", {}, "ASAP", {kBuiltIn, kBuiltIn, kBuiltIn}},
        {"a key of a file's own", {{"dictionaries/team.tsv", "ZZQ\tZed\n"}}, "ZZQ", {file("dictionaries/team.tsv")}},
        {"the same key in two files",
         {{"New.txt", "ZZQ\tZed\n"}, {"dictionaries/team.csv", "ZZQ,Zed Again\nzzq,Zed\n"}},
         "ZZQ",
         {file("New.txt"), file("dictionaries/team.csv")}},
        {"a domain the file names",
         {{"dictionaries/med.csv", "Key,Meaning,Domain\nZZQ,Zona Quieta,medicine\nZZQ,Zed,\n"}},
         "ZZQ",
         {file("dictionaries/med.csv", "medicine"), file("dictionaries/med.csv")}},
        {"favourites.csv is a file like any other",
         {{"dictionaries/favourites.csv", "ZZQ,Zed\n"}},
         "ZZQ",
         {file("dictionaries/favourites.csv")}},
        {"a meaning the built-in dictionary also has stays built-in",
         {{"dictionaries/team.tsv", "ASAP\t<1> as soon as possible <2> Another Service\n"}},
         "ASAP",
         {kBuiltIn, kBuiltIn, kBuiltIn, file("dictionaries/team.tsv")}},
        {"a built-in key whose meaning a file repeats", {{"New.txt", "RAM\tRandom access memory\n"}}, "RAM", {kBuiltIn}},
    };
    // SCOPED_TRACE tags every failure with its case, and ASSERT_TRUE stops the case before *hit is
    // read when the key is missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto m = made(c.files);
        const auto hit = m->dictionary->findKey(c.key);
        ASSERT_TRUE(hit);
        EXPECT_EQ(sources::meaningSources(*m->dictionary, *hit), c.expected);
    }
}

// The choices come in a fixed order: All, BuiltIn and YourEntries first, then each file in the
// order it was read, empty.tsv included though it adds nothing. Domains come last, sorted without
// regard to case (aviation, medicine, Physics), each spelt as first met.
TEST(MeaningSources, TheChoicesAreTheSetsThenEachFileThenEachDomain) {
    const auto m = made({{"New.txt", "ZZQ\tZed\n"},
                         {"dictionaries/b.csv", "key,domain,meaning\nZZA,Physics,Alpha\nZZB,medicine,Beta\n"},
                         {"dictionaries/empty.tsv", ""},
                         {"dictionaries/c.csv", "key,meaning,domain\nZZC,Gamma,MEDICINE\nZZD,Delta,aviation\n"}});
    const std::vector<SourceChoice> expected = {
        {Kind::All, ""},
        {Kind::BuiltIn, ""},
        {Kind::YourEntries, ""},
        {Kind::File, "New.txt"},
        {Kind::File, "dictionaries/b.csv"},
        {Kind::File, "dictionaries/empty.tsv"},
        {Kind::File, "dictionaries/c.csv"},
        {Kind::Domain, "aviation"},
        {Kind::Domain, "medicine"},  // MEDICINE is the same domain, spelt as first met
        {Kind::Domain, "Physics"},
    };
    EXPECT_EQ(sources::sourceChoices(*m->dictionary), expected);
    std::vector<std::string> labels;
    for (const SourceChoice& choice : expected) labels.push_back(sources::choiceLabel(choice));
    EXPECT_EQ(labels, (std::vector<std::string>{"All Sources", "Built-in", "Your Entries", "New.txt",
                                                "dictionaries/b.csv", "dictionaries/empty.tsv", "dictionaries/c.csv",
                                                "Domain: aviation", "Domain: medicine", "Domain: Physics"}));
    // With no files, and so a null own part, only the three fixed choices remain.
    EXPECT_EQ(sources::sourceChoices(*made({})->dictionary),
              (std::vector<SourceChoice>{{Kind::All, ""}, {Kind::BuiltIn, ""}, {Kind::YourEntries, ""}}));
}

// What each choice keeps of a hit: whether the list shows its key, and the
// meanings the expansion view shows, with their markers and where the
// user's begin.
TEST(MeaningSources, AChoiceKeepsTheMeaningsOfItsSource) {
    // Built-in ASAP has three meanings, so the user's meanings go on from <4>, and a lone source
    // keeps the number it has in the full hit, e.g. <5> for med.csv.
    const auto m = made({{"New.txt", "ASAP\tAnother Service\nZZQ\tZed\n"},
                         {"dictionaries/med.csv", "key,meaning,domain\nASAP,Acute Stress,medicine\nZZQ,Zonal,\n"}});
    const Dictionary& d = *m->dictionary;
    const SourceChoice all{Kind::All, ""}, builtInOnly{Kind::BuiltIn, ""}, yours{Kind::YourEntries, ""},
        newTxt{Kind::File, "New.txt"}, med{Kind::File, "dictionaries/med.csv"}, medicine{Kind::Domain, "medicine"},
        nowhere{Kind::File, "dictionaries/gone.csv"};
    constexpr auto npos = std::string::npos;
    // This text is 80 characters long, so in the All case the blank is at 80 and "<4>" starts at
    // 81, the value that case expects.
    const std::string asapBuiltIn = "<1> As Soon As Possible <2> Army Substance Abuse Program <3> Always Say A Prayer";
    const struct {
        const char* key;
        SourceChoice choice;
        // The second field is where the user's meanings begin in the text, 0 when they open it and
        // npos when none is shown.
        sources::ChosenMeanings expected;  // no text: the hit is not kept
    } cases[] = {
        {"ASAP", all, {asapBuiltIn + " <4> Another Service <5> Acute Stress [medicine]", 81}},
        {"ASAP", builtInOnly, {asapBuiltIn, npos}},
        {"ASAP", yours, {"<4> Another Service <5> Acute Stress [medicine]", 0}},
        {"ASAP", newTxt, {"<4> Another Service", 0}},
        {"ASAP", med, {"<5> Acute Stress [medicine]", 0}},
        {"ASAP", medicine, {"<5> Acute Stress [medicine]", 0}},
        {"ASAP", nowhere, {"", npos}},
        {"ZZQ", all, {"<1> Zed <2> Zonal", 0}},
        {"ZZQ", builtInOnly, {"", npos}},
        {"ZZQ", med, {"<2> Zonal", 0}},
        {"ZZQ", medicine, {"", npos}},
        {"RAM", all, {"Random Access Memory", npos}},
        {"RAM", builtInOnly, {"Random Access Memory", npos}},
        {"RAM", yours, {"", npos}},
    };
    // keepsHit has to agree with chosenMeanings: a hit is kept exactly when its chosen text is not
    // empty, so ZZQ under medicine is dropped because its med.csv line names no domain.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + sources::choiceLabel(c.choice));
        const auto hit = d.findKey(c.key);
        ASSERT_TRUE(hit);
        EXPECT_EQ(sources::chosenMeanings(d, *hit, c.choice), c.expected);
        EXPECT_EQ(sources::keepsHit(d, *hit, c.choice), !c.expected.text.empty());
    }
}

// A set whose origins are not known (read from a cache as searched) gives
// its meanings to the user's entries alone.
TEST(MeaningSources, WithoutOriginsTheUsersMeaningsAreYourEntries) {
    // A Dictionary built from bare UserEntry lines has no origins, so each user meaning reports a
    // file with an empty name. YourEntries keeps it, but a File choice with that same empty name
    // does not.
    const std::vector<UserEntry> lines = {{"ZZQ", "Zed"}};
    const Dictionary d(builtIn(), lines);
    const auto hit = d.findKey("ZZQ");
    ASSERT_TRUE(hit);
    EXPECT_EQ(sources::meaningSources(d, *hit), std::vector<MeaningSource>{file("")});
    EXPECT_TRUE(sources::keepsHit(d, *hit, {Kind::YourEntries, ""}));
    EXPECT_FALSE(sources::keepsHit(d, *hit, {Kind::File, ""}));
}

// Origins that a damaged cache gives (numbers beyond the names, lists out
// of order) name no file or domain, and never read beyond what is there.
TEST(MeaningSources, OriginsBeyondTheNamesNameNothing) {
    // A real set of parts is taken from one file, and each case then replaces only its origins or
    // their starts with damaged ones.
    const auto m = made({{"dictionaries/med.csv", "key,meaning,domain\nZZQ,Zonal,medicine\n"}});
    OwnEntriesParts parts = m->dictionary->own()->parts();
    // The origin {7, 9} is beyond anything the single file and domain can name, while the starts
    // {1, 0} make a list that ends before it begins.
    const MeaningOrigin beyond[] = {{7, 9}};
    const std::uint32_t backwards[] = {1, 0};
    const struct {
        const char* what;
        std::span<const MeaningOrigin> origins;
        std::span<const std::uint32_t> starts;
        std::vector<MeaningSource> expected;
    } cases[] = {
        {"numbers beyond the names", beyond, parts.originStarts, {file("")}},
        {"a list that ends before it begins", parts.origins, backwards, {file("")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The spans point at beyond, backwards and parts, all of which live until the loop ends,
        // so the copy never outlives what it views.
        OwnEntriesParts damaged = parts;
        damaged.origins = c.origins;
        damaged.originStarts = c.starts;
        // Passing nullptr for the third argument builds OwnEntries from the parts alone, the way a
        // set read back from a cache would be built.
        const Dictionary d(builtIn(), std::make_unique<const OwnEntries>(builtIn(), damaged, nullptr));
        const auto hit = d.findKey("ZZQ");
        ASSERT_TRUE(hit);
        // Damaged origins fall back to an unnamed file, so the Domain choice drops the hit
        // although its line names medicine, and YourEntries still keeps it.
        EXPECT_EQ(sources::meaningSources(d, *hit), c.expected);
        EXPECT_FALSE(sources::keepsHit(d, *hit, {Kind::Domain, "medicine"}));
        EXPECT_TRUE(sources::keepsHit(d, *hit, {Kind::YourEntries, ""}));
    }
}

}  // namespace
}  // namespace termora
