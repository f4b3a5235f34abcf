// The dictionary a program searches as an export reads it: the built-in
// entries and the user's in one key order without a replaced entry twice,
// and each meaning with the file of the first line that gives it.

#include "common/FixtureStore.h"
#include "exchange/DictionaryEntrySource.h"
#include "platform/Windows1252.h"
#include "store/KeyOrder.h"
#include "store/OwnEntries.h"
#include "store/ShownLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace termora::exchange {

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.key << ":";
    for (const Meaning& meaning : entry.meanings) *out << " [" << meaning.text << " | " << meaning.source << "]";
}

namespace {

const PackedEntries& builtIn() { return fixture::store().entries(); }

// The user's files in the order they are read, with their lines in UTF-8.
UserEntries userFiles() {
    UserEntries entries;
    addUserFile(entries, "/data/New.txt", "(S:'RAM';L:'Rapid Access Mine'),\r\n");
    addUserFile(entries, "/data/dictionaries/a.tsv",
                "atm\tat the meeting\n"  // joins "atm [1]"
                "ZZQX\tZed's Queue\n"    // a key of the user's own
                "I/O\tInput/Output\n"
                "ram\trapid access mine\n"  // New.txt gave it first
                "ROM\tread-only memory\n"   // the built-in entry has it
                "ÜV\tÜberwachungsverein – naïve café, 5 €\n");
    addUserFile(entries, "/data/dictionaries/b.csv",
                "key,meaning\n"
                "zzqx,Zed Quiz\n"
                "ATM,Automated Transfer Machine\n"  // joins "atm [1]" with the line "atm"
                "Meth [2],Methodical\n"             // its suffix says which it joins
                "I/O,\"in and out, the team's way\"\n");
    return entries;
}

std::vector<Entry> exported(const PackedEntries& set) {
    const UserEntries user = userFiles();
    const Dictionary dictionary(set, std::make_unique<const OwnEntries>(set, user, "/data/"));
    std::vector<Entry> entries;
    DictionaryEntrySource(dictionary).forEachEntry([&](const Entry& e) { entries.push_back(e); });
    return entries;
}

Entry entry(std::string key, std::vector<Meaning> meanings) { return {std::move(key), std::move(meanings)}; }

const std::string kBuiltIn(kBuiltInSource);

// Beside no built-in entries: each key as its first line spells it, each
// meaning the lines give once, in the key order (letter case aside, then
// the bytes of Windows-1252: Ü after Z).
TEST(DictionaryEntrySource, TheUsersEntriesAloneNameTheirFiles) {
    const PackedEntrySet none(std::array<std::span<const TSL>, kLetterBucketCount>{});
    const std::vector<Entry> expected = {
        entry("atm", {{"at the meeting", "dictionaries/a.tsv"}, {"Automated Transfer Machine", "dictionaries/b.csv"}}),
        entry("I/O", {{"Input/Output", "dictionaries/a.tsv"}, {"in and out, the team's way", "dictionaries/b.csv"}}),
        entry("Meth [2]", {{"Methodical", "dictionaries/b.csv"}}),
        entry("RAM", {{"Rapid Access Mine", "New.txt"}}),
        entry("ROM", {{"read-only memory", "dictionaries/a.tsv"}}),
        entry("ZZQX", {{"Zed's Queue", "dictionaries/a.tsv"}, {"Zed Quiz", "dictionaries/b.csv"}}),
        entry("ÜV", {{"Überwachungsverein – naïve café, 5 €", "dictionaries/a.tsv"}}),
    };
    EXPECT_EQ(exported(none.entries()), expected);
}

TEST(DictionaryEntrySource, BothSetsInOneKeyOrderWithEachMeaningsSource) {
    const std::vector<Entry> all = exported(builtIn());
    // The fixture's built-in set lists BLUE twice; no other key is.
    std::map<std::string, Entry> byKey;
    for (const Entry& e : all)
        EXPECT_TRUE(byKey.emplace(e.key, e).second || e.key == "BLUE") << "listed twice: " << e.key;
    // Every built-in key once, with the two keys of the user's own.
    EXPECT_EQ(all.size(), std::size_t{builtIn().count()} + 3);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
        return compareKeys(cp1252::fromUtf8(a.key).bytes, cp1252::fromUtf8(b.key).bytes) < 0;
    }));
    const Entry expected[] = {
        entry("RAM", {{"Random Access Memory", kBuiltIn}, {"Rapid Access Mine", "New.txt"}}),
        entry("atm [1]", {{"at the moment", kBuiltIn},
                          {"at the meeting", "dictionaries/a.tsv"},
                          {"Automated Transfer Machine", "dictionaries/b.csv"}}),
        entry("ATM [2]", {{"Automatic Teller Machine", kBuiltIn}, {"Asynchronous Transfer Mode", kBuiltIn}}),
        entry("Meth [2]", {{"Methodist", kBuiltIn}, {"Methodical", "dictionaries/b.csv"}}),
        entry("ROM", {{"Read-Only Memory", kBuiltIn}}),
        entry("atm.", {{"atmosphere", kBuiltIn}}),
        entry("I/O", {{"Input/Output", "dictionaries/a.tsv"}, {"in and out, the team's way", "dictionaries/b.csv"}}),
        entry("ZZQX", {{"Zed's Queue", "dictionaries/a.tsv"}, {"Zed Quiz", "dictionaries/b.csv"}}),
    };
    for (const Entry& e : expected) EXPECT_EQ(byKey[e.key], e) << e.key;
}

TEST(DictionaryEntrySource, WithoutTheUsersSetTheBuiltInEntriesAsTheyAre) {
    const Dictionary dictionary(builtIn());
    std::vector<Entry> entries;
    DictionaryEntrySource(dictionary).forEachEntry([&](const Entry& e) { entries.push_back(e); });
    ASSERT_EQ(entries.size(), std::size_t{builtIn().count()});
    EXPECT_EQ(entries.front(), entry("2K", {{"Two Thousand", kBuiltIn}}));
}

}  // namespace
}  // namespace termora::exchange
