// The favourites file: favourites kept and removed without touching any
// other byte of the file (a damaged record included), what the file holds
// read back, and what the user's-entries loader makes of it: the same key
// and meanings, and no meaning twice beside the dictionary's own.

#include "common/FixtureStore.h"
#include "store/Favourites.h"
#include "store/FavouritesExport.h"
#include "store/OwnEntries.h"
#include "store/UserEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace termora {
namespace {

using favourites::Favourite;

TEST(Favourites, KeepingAndRemovingLeaveEveryOtherByte) {
    const struct {
        const char* what;
        std::string before;
        std::string key;       // kept with the meanings, or removed when they are empty
        std::string meanings;
        std::string after;
    } cases[] = {
        {"a new file starts with the header", "", "ASAP", "As Soon As Possible",
         "key,meaning\r\nASAP,As Soon As Possible\r\n"},
        {"a file of blanks is a new one", " \r\n\r\n", "A", "x", "key,meaning\r\nA,x\r\n"},
        {"appended after the last record", "key,meaning\r\nRAM,Memory\r\n", "ASAP", "<1> Soon <2> Prayer",
         "key,meaning\r\nRAM,Memory\r\nASAP,<1> Soon <2> Prayer\r\n"},
        {"a last line without its end gets one", "RAM,Memory", "A", "x", "RAM,Memory\r\nA,x\r\n"},
        {"a key kept again replaces its record", "A,old\nB,b\n", "A", "new", "B,b\nA,new\r\n"},
        {"commas, quotes and line ends quoted", "", "A&B", "Say \"hi\", then\ngo",
         "key,meaning\r\nA&B,\"Say \"\"hi\"\", then\ngo\"\r\n"},
        {"only the key spelt so is removed", "key,meaning\nATM,a\natm [1],b\r\nATM,c\n", "ATM", "",
         "key,meaning\natm [1],b\r\n"},
        {"a quoted key, and LF and CR line ends", "\"X\",\"1,2\"\rY,y\n", "X", "", "Y,y\n"},
        {"a damaged record stays, one after it goes", "A,\"never closed\nB,b\nC,c", "B", "",
         "A,\"never closed\nC,c"},
        {"kept after a damaged last record", "A,x\"y\"z", "B", "b", "A,x\"y\"z\r\nB,b\r\n"},
        {"a key not kept changes nothing", "\xEF\xBB\xBFkey,meaning\r\nA,a\r\n", "B", "",
         "\xEF\xBB\xBFkey,meaning\r\nA,a\r\n"},
        {"removing the first record after the byte-order mark", "\xEF\xBB\xBF" "A,a\r\nB,b\r\n", "A", "",
         "\xEF\xBB\xBF" "B,b\r\n"},
    };
    for (const auto& c : cases) {
        const std::string after = c.meanings.empty() ? favourites::withoutFavourite(c.before, c.key)
                                                     : favourites::withFavourite(c.before, {c.key, c.meanings});
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_EQ(favourites::isKept(after, c.key), !c.meanings.empty()) << c.what;
    }
}

TEST(Favourites, TheFileReadBack) {
    const struct {
        const char* what;
        std::string bytes;
        std::vector<Favourite> favourites;
    } cases[] = {
        {"nothing", "", {}},
        {"the header is no favourite", "Key , MEANING\r\nA,a\r\n", {{"A", "a"}}},
        {"a first record that is not the header", "A,a\nB, b \n", {{"A", "a"}, {"B", "b"}}},
        {"quoted fields, a line end inside as a blank", "\"A,B\",\"x\r\ny \"\"z\"\"\"\n", {{"A,B", "x  y \"z\""}}},
        {"damaged and short records passed over", "A,\"open\nB\n,nokey\nC,c\n", {{"C", "c"}}},
        {"a byte-order mark", "\xEF\xBB\xBFkey,meaning\nA,a", {{"A", "a"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(favourites::parse(c.bytes), c.favourites) << c.what;
}

// What the dictionary holds (Windows-1252, apostrophes as the placeholder)
// is what the loader reads back from the file.
TEST(Favourites, TheLoaderReadsTheKeyAndMeaningsKept) {
    std::string manyMeanings;
    for (int i = 1; i <= 120; ++i) manyMeanings += "<" + std::to_string(i) + "> " + std::string(90, 'm') + " ";
    const struct {
        const char* what;
        std::string key;
        std::string expansion;
        std::string loaded;  // the expansion the loader makes of the file
    } cases[] = {
        {"one meaning", "ASAP", "As Soon As Possible", "As Soon As Possible"},
        {"numbered meanings", "XY", "<1> one, two <2> \"three\"", "<1> one, two <2> \"three\""},
        {"apostrophes and the code page", "CAF\xc9", "Caf\xe9 \x80 Don\x02t", "Caf\xe9 \x80 Don\x02t"},
        {"a case suffix", "ATM [2]", "x", "x"},
        {"more than a line may hold: the meanings that fit", "LONG", manyMeanings,
         manyMeanings.substr(0, manyMeanings.find("<105>") - 1)},
    };
    for (const auto& c : cases) {
        const Favourite favourite = favourites::fromDictionary(c.key, c.expansion);
        UserEntries loaded;
        addUserFile(loaded, "favourites.csv", favourites::withFavourite("", favourite));
        EXPECT_TRUE(loaded.badLines.empty()) << c.what << ": " << describeBadLines(loaded.badLines).front();
        ASSERT_EQ(loaded.entries.size(), 1u) << c.what;
        EXPECT_EQ(loaded.entries[0].key, c.key) << c.what;
        EXPECT_EQ(loaded.entries[0].expansion, c.loaded) << c.what;
        EXPECT_EQ(favourites::parse(favourites::withFavourite("", favourite)), std::vector{favourite}) << c.what;
    }
}

// A favourite beside the user's other files shows no meaning twice: the set
// the files make is the same with it and without it.
TEST(Favourites, AFavouriteAddsNoMeaningTwice) {
    const PackedEntries& builtIn = fixture::store().entries();
    UserEntries without;
    addUserFile(without, "New.txt", "(S:'ram';L:'Rapid Access Mine'),\r\n");
    UserEntries with = without;
    const OwnEntries before(builtIn, without.entries);
    const auto ram = *builtInRecordFor(builtIn, "RAM");
    const std::string_view joined = before.entries().expansion(0);
    std::string bytes = favourites::withFavourite("", favourites::fromDictionary("RAM", joined));
    bytes = favourites::withFavourite(bytes, favourites::fromDictionary("ASAP", builtIn.expansion(
                                                                                    *builtInRecordFor(builtIn, "ASAP"))));
    addUserFile(with, "dictionaries/favourites.csv", bytes);
    const OwnEntries after(builtIn, with.entries);
    ASSERT_EQ(after.entries().count(), 1u);
    EXPECT_EQ(after.entries().expansion(0), joined);
    EXPECT_EQ(after.replacedRecord(0), ram);
    EXPECT_EQ(after.addedMeanings(), before.addedMeanings());
}

// The cells of a Markdown table's body, as a reader of the table sees them:
// cells end at a pipe that is not escaped, a backslash shows the character
// after it, <br> breaks a line.
std::vector<std::vector<std::string>> markdownCells(const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    std::size_t line = 0;
    for (std::size_t start = 0, end; start < table.size(); start = end + 1, ++line) {
        end = table.find('\n', start);
        const std::string row = table.substr(start, end - start);
        if (line < 2) continue;  // the header and the line under it
        std::vector<std::string> cells{""};
        for (std::size_t i = 1; i + 1 < row.size(); ++i) {
            if (row[i] == '\\') {
                cells.back() += row[++i];
            } else if (row[i] == '|') {
                cells.push_back("");
            } else if (row.compare(i, 4, "<br>") == 0) {
                cells.back() += "\n";
                i += 3;
            } else {
                cells.back() += row[i];
            }
        }
        for (std::string& cell : cells) cell = cell.substr(1, cell.size() - 2);  // the blanks around
        rows.push_back(cells);
    }
    return rows;
}

TEST(FavouritesExport, BothFormatsReadBack) {
    const struct {
        const char* what;
        Favourite favourite;
        std::vector<std::string> cells;  // as the Markdown table shows them
    } cases[] = {
        {"plain", {"ASAP", "As Soon As Possible"}, {"ASAP", "As Soon As Possible"}},
        {"meanings one a line", {"XY", "<1> one <2> two"}, {"XY", "one\ntwo"}},
        {"pipes and backslashes", {"A|B", "x | y \\ z"}, {"A|B", "x | y \\ z"}},
        {"formatting shown as typed", {"C#", "*a* _b_ `c` [d](e) <i>f</i> &amp; ~~g~~ !h"},
         {"C#", "*a* _b_ `c` [d](e) <i>f</i> &amp; ~~g~~ !h"}},
        {"a line end is a blank", {"NL", "one\r\ntwo\nthree"}, {"NL", "one  two three"}},
        {"CSV quoting", {"A,B", "say \"hi\", go"}, {"A,B", "say \"hi\", go"}},
    };
    std::vector<Favourite> all;
    for (const auto& c : cases) {
        all.push_back(c.favourite);
        EXPECT_EQ(markdownCells(favourites::markdownText({c.favourite})), std::vector<std::vector<std::string>>{c.cells}) << c.what;
        EXPECT_EQ(favourites::parse(favourites::csvText({c.favourite})).at(0).key, c.favourite.key) << c.what;
    }
    EXPECT_EQ(markdownCells(favourites::markdownText(all)).size(), all.size());
    // The CSV is a dictionary file again: every favourite loads as it was
    // (a line end inside a meaning read as a blank).
    UserEntries loaded;
    addUserFile(loaded, "exported.csv", favourites::csvText(all));
    EXPECT_TRUE(loaded.badLines.empty());
    std::vector<Favourite> expected = all;
    for (Favourite& favourite : expected) {
        std::replace_if(favourite.meanings.begin(), favourite.meanings.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    }
    EXPECT_EQ(favourites::parse(favourites::csvText(all)), expected);
}

}  // namespace
}  // namespace termora
