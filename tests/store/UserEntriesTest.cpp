// The lines of the user's own files: both forms, every kind of bad line,
// and how a file's bytes break into numbered lines.

#include "store/UserEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace termora {
namespace {

using Meanings = std::vector<std::string>;

// A line parsed from a copy of its text, which the entry views.
ParsedLine parse(const char* text, std::string& line) {
    // parseUserLine is handed a std::string the caller owns, never the case's literal. The caller
    // keeps that string alive for as long as it reads the returned ParsedLine.
    line = text;
    return parseUserLine(line);
}

// appendMeanings splits an expansion at its numbered markers. For example, "<1> Apple <12> Ampere"
// yields the two pieces "Apple" and "Ampere". They are copied into strings so the result can be
// compared with EXPECT_EQ after the entry is gone.
Meanings meaningsOf(const UserEntry& entry) {
    std::vector<std::string_view> meanings;
    appendMeanings(entry.expansion, meanings);
    return Meanings(meanings.begin(), meanings.end());
}

// A good line in either form must give its key and meanings. Blanks around key and meaning are
// trimmed, an apostrophe in a meaning is held as the byte 0x02, and UTF-8 of the tab form becomes
// one Windows-1252 byte per character. An angle-bracket pair without a number stays as text.
TEST(UserLine, BothFormsGiveKeyAndMeanings) {
    // Each case holds the line as written, the key expected after stripping, and the meanings in
    // order.
    const struct {
        const char* line;
        const char* key;
        Meanings meanings;
    } cases[] = {
        {"RAM\tRandom Access Memory", "RAM", {"Random Access Memory"}},
        {"(S:'XER';L:'XML Encoding Rules'),", "XER", {"XML Encoding Rules"}},
        // Apostrophes as the add-entry tool writes them, and as an export holds them.
        {"(S:'I'M';L:'It's Me'),", "I'M", {"It\x02s Me"}},
        {"(S:'DAMHIK';L:'Don\x02t Ask'),", "DAMHIK", {"Don\x02t Ask"}},
        {"I'M\tIt's Me", "I'M", {"It\x02s Me"}},
        // UTF-8 in the tab form, Windows-1252 in a record line.
        {"caf\xc3\xa9\t\xe2\x82\xac 5", "caf\xe9", {"\x80 5"}},
        {"(S:'caf\xe9';L:'\xc9t\xe9'),", "caf\xe9", {"\xc9t\xe9"}},
        {"  RAM \t  Rapid  ", "RAM", {"Rapid"}},
        {"  (S:'XER';L:' XML '),  ", "XER", {"XML"}},
        {"ASAP\t<1> As Soon As Possible <2> Always Say A Prayer", "ASAP", {"As Soon As Possible", "Always Say A Prayer"}},
        {"(S:'A';L:'<1> Apple <12> Ampere'),", "A", {"Apple", "Ampere"}},
        {"a <b>\tx <y> z", "a <b>", {"x <y> z"}},  // no number, no marker
        {"ABCDEFGHIJKLMNOPQRS [1]\tlong", "ABCDEFGHIJKLMNOPQRS [1]", {"long"}},
    };
    for (const auto& c : cases) {
        std::string line;
        const ParsedLine parsed = parse(c.line, line);
        // ASSERT ends the case on a refused line, because the entry is read through below. The
        // message shows the line and the reason it was refused.
        ASSERT_TRUE(parsed.entry) << c.line << ": " << parsed.problem;
        EXPECT_EQ(parsed.entry->key, c.key) << c.line;
        EXPECT_EQ(meaningsOf(*parsed.entry), c.meanings) << c.line;
    }
}

// Every line here must be refused with exactly this reason, so a change in any message's wording
// fails the test. Too-long keys are cut in the message after forty characters and closed with
// "...".
TEST(UserLine, BadLinesSayWhy) {
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"no tab here", "neither a record line (S:'KEY';L:'EXPANSION'), nor KEY<TAB>MEANING"},
        {"(S:'X';L:'y')", "neither a record line (S:'KEY';L:'EXPANSION'), nor KEY<TAB>MEANING"},
        {"a\tb\tc", "more than one tab"},
        {"\xff\tx", "not valid UTF-8 (byte 0xFF)"},
        {"x\tcaf\xe9", "not valid UTF-8 (byte 0xE9)"},
        {"\xe6\x97\xa5\tJapan", "the character \"\xe6\x97\xa5\" is not in the dictionary's code page (Windows-1252)"},
        {"ABCDEFGHIJKLMNOPQRST\tx", "key \"ABCDEFGHIJKLMNOPQRST\": key has more than 19 characters after stripping"},
        {"(S:'./-';L:'x'),", "key \"./-\": key is empty after stripping"},
        {"\t x", "key \"\": key is empty after stripping"},
        {"A\x01" "B\tx", "key \"A\x01" "B\": key holds the control character 0x01"},
        {"(S:'A\x81';L:'x'),", "key \"A\xc2\x81\": key holds the byte 0x81, which Windows-1252 leaves undefined"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ\tx",
         "key \"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN...\": key has more than 19 characters after stripping"},
        {"RAM\t", "key \"RAM\" has no meaning"},
        {"(S:'RAM';L:'  '),", "key \"RAM\" has no meaning"},
        {"RAM\t<1>  <2> b", "an empty meaning"},
        {"RAM\tbell\x07", "expansion holds the control character 0x07"},
        {"RAM\tit\x02s", "holds the control character 0x02"},
        {"(S:'RAM';L:'x\x8dy'),", "expansion holds the byte 0x8D, which Windows-1252 leaves undefined"},
        {"RAM\tx <3> y", "a meaning holds a marker \"<n>\" that does not open it"},
        {"RAM\t<1> x <2>", "a meaning holds a marker \"<n>\" that does not open it"},
    };
    for (const auto& c : cases) {
        std::string line;
        // The line is copied as in the good-line test, because the problem text may quote it.
        const ParsedLine parsed = parse(c.line, line);
        EXPECT_FALSE(parsed.entry) << c.line;
        EXPECT_EQ(parsed.problem, c.problem) << c.line;
    }
}

// The keys in the order of loaded.entries, which the cases compare whole.
std::vector<std::string> keysOf(const UserEntries& loaded) {
    std::vector<std::string> keys;
    for (const UserEntry& entry : loaded.entries) keys.emplace_back(entry.key);
    return keys;
}

// The line of each bad line as an editor counts it, from 1. The report test shows that a line of 0
// is printed without a line number.
std::vector<int> badLineNumbers(const UserEntries& loaded) {
    std::vector<int> numbers;
    for (const BadLine& bad : loaded.badLines) numbers.push_back(bad.line);
    return numbers;
}

// A line's meanings hold at most kMostExpansionLength characters of the
// dictionary's code page, counted without the blanks around them; a longer
// line (a pasted blob, an address without end) is named with its length.
TEST(UserLine, MeaningsHoldABoundedNumberOfCharacters) {
    // The bound itself comes from the code, so the expected reasons follow any change of it. With
    // a bound of N, a line of N+1 x's is named "a meaning of N+1 characters, more than the N a
    // line may hold".
    const std::size_t most = kMostExpansionLength;
    const std::string over = "key \"K\": a meaning of " + std::to_string(most + 1) + " characters, more than the " +
                             std::to_string(most) + " a line may hold";
    // An empty problem means the line must load; otherwise the reason must match whole.
    const struct {
        const char* what;
        std::string line;
        std::string problem;  // empty: loaded
    } cases[] = {
        {"at the bound", "K\t" + std::string(most, 'x'), ""},
        {"one over", "K\t" + std::string(most + 1, 'x'), over},
        {"one over as a record line", "(S:'K';L:'" + std::string(most + 1, 'x') + "'),", over},
        {"blanks around are not counted", "K\t   " + std::string(most, 'x') + "   ", ""},
        {"counted in characters, not UTF-8 bytes", "K\t" + std::string(most / 2, 'x') + [&] {
             // Each "\xc3\xa9" is two UTF-8 bytes but one character of the code page. So most/2
             // x's and most/2 accents stay within the bound in 3·(most/2) bytes, which a count of
             // bytes would refuse.
             std::string accents;
             for (std::size_t i = 0; i < most / 2; ++i) accents += "\xc3\xa9";
             return accents;
         }(),
         ""},
        {"numbered meanings together", "K\t<1> " + std::string(most / 2, 'x') + " <2> " + std::string(most / 2, 'y'),
         "key \"K\": a meaning of " + std::to_string(most + 9) + " characters, more than the " +
             std::to_string(most) + " a line may hold"},
        {"ten megabytes", "K\t" + std::string(10 << 20, 'x'),
         "key \"K\": a meaning of " + std::to_string(10 << 20) + " characters, more than the " +
             std::to_string(most) + " a line may hold"},
    };
    // The numbered case counts the whole expansion, markers included. "<1> " (4) + most/2 + " <2>
    // " (5) + most/2 comes to most + 9 when most is even.
    for (const auto& c : cases) {
        // A copy, as the case is const and parseUserLine takes the line it works on.
        std::string line = c.line;
        const ParsedLine parsed = parseUserLine(line);
        EXPECT_EQ(parsed.problem, c.problem) << c.what;
        // An entry is made exactly when no problem is named.
        EXPECT_EQ(parsed.entry.has_value(), c.problem.empty()) << c.what;
    }
    // A CSV record the same.
    UserEntries loaded;
    // Record 1 holds most a's in quotes and loads. Record 2 holds most+1 b's and is refused with
    // the same reason the line forms give.
    addUserFile(loaded, "t.csv", "A,\"" + std::string(most, 'a') + "\"\nK,\"" + std::string(most + 1, 'b') + "\"\n");
    EXPECT_EQ(keysOf(loaded), std::vector<std::string>{"A"});
    ASSERT_EQ(loaded.badLines.size(), 1u);
    EXPECT_EQ(loaded.badLines[0].line, 2);
    EXPECT_EQ(loaded.badLines[0].reason, over);
}

// Lines end at CR LF, a lone CR or a lone LF and are counted so; blank lines
// count but load nothing; the byte-order mark is no part of the first line.
TEST(UserFile, LinesAreNumberedAsAnEditorShowsThem) {
    // The bytes of one file, the keys it must load and the numbers of its bad lines.
    const struct {
        std::string bytes;
        std::vector<std::string> keys;
        std::vector<int> badLines;
    } cases[] = {
        {"A\ta\r\nbad\r\nB\tb\r\n", {"A", "B"}, {2}},
        {"A\ta\rbad\rB\tb", {"A", "B"}, {2}},
        {"A\ta\n\n  \nbad\n", {"A"}, {4}},
        {"\xef\xbb\xbf" "A\ta\nbad", {"A"}, {2}},
        {"\xef\xbb\xbf(S:'A';L:'a'),\r\n", {"A"}, {}},
        {"A\ta\r\n\r\nbad", {"A"}, {3}},
        {"", {}, {}},
        {"\r\n\r\n", {}, {}},
    };
    // A fresh UserEntries per case, so nothing of one case reaches the next.
    for (const auto& c : cases) {
        UserEntries loaded;
        addUserFile(loaded, "f", c.bytes);
        EXPECT_EQ(keysOf(loaded), c.keys) << c.bytes;
        EXPECT_EQ(badLineNumbers(loaded), c.badLines) << c.bytes;
    }
}

// What a file's bytes load as: KEY=EXPANSION, and "LINE: reason".
struct LoadedFile {
    // Both kept as text, so one EXPECT_EQ compares a whole file and a failure prints what was
    // loaded.
    std::vector<std::string> entries;
    std::vector<std::string> badLines;
};
// The name is passed through because addUserFile chooses the CSV reading by it: ".csv" in any
// letter case, as t.CSV below shows. Any other name keeps the line forms.
LoadedFile loadFile(const std::string& file, const std::string& bytes) {
    UserEntries loaded;
    addUserFile(loaded, file, bytes);
    LoadedFile shown;
    for (const UserEntry& entry : loaded.entries) {
        // The expansion is shown as stored, with the columns a record fills joined onto its
        // meaning.
        shown.entries.push_back(std::string(entry.key) + "=" + std::string(entry.expansion));
    }
    // The reason carries no line number; it is put in front here as "LINE: reason".
    for (const BadLine& bad : loaded.badLines) shown.badLines.push_back(std::to_string(bad.line) + ": " + bad.reason);
    return shown;
}

// A file named *.csv holds KEY,MEANING records as a spreadsheet exports
// them, perhaps under the header "key,meaning".
TEST(UserFile, CsvFilesHoldKeyCommaMeaning) {
    // The file name chooses the reading; the expected entries and bad lines are given in file
    // order.
    const struct {
        std::string file;
        std::string bytes;
        std::vector<std::string> entries;  // KEY=EXPANSION
        std::vector<std::string> badLines;
    } cases[] = {
        {"t.csv",
         "key,meaning\r\nRAM,Random Access Memory\r\nTLA,\"Three, Letter, Acronym\"\r\n",
         {"RAM=Random Access Memory", "TLA=Three, Letter, Acronym"},
         {}},
        {"t.CSV", "\xef\xbb\xbf\"Key\",\"MEANING\"\nI'M,\"It's \"\"Me\"\"\"\n", {"I'M=It\x02s \"Me\""}, {}},
        // A header further down is a key like any other.
        {"t.csv", "A,a\nkey,meaning\n", {"A=a", "key=meaning"}, {}},
        {"t.csv", "ML,\"first line\r\nsecond line\"\n,,\nX , x ,,\n", {"ML=first line second line", "X=x"}, {}},
        {"t.csv", "caf\xc3\xa9,\"<1> one <2> two, three\"\n", {"caf\xe9=<1> one <2> two, three"}, {}},
        {"t.csv",
         "A,a\nlonely\nB,b,c\nC,\"open\nD,d\nE,\"e\"x\n\xe6\x97\xa5,Japan\nF,\nG,g\nH,\"never closed",
         {"A=a", "D=d", "G=g"},
         {"2: one field, not KEY,MEANING",
          "3: 3 fields, not KEY,MEANING (a meaning that holds commas is put in quotes)",
          "4: text after the quote that closes a field (a quote inside quotes is doubled: \"\")",
          "6: text after the quote that closes a field (a quote inside quotes is doubled: \"\")",
          "7: the character \"\xe6\x97\xa5\" is not in the dictionary's code page (Windows-1252)",
          "8: key \"F\" has no meaning",
          "10: a quote opens a field and is never closed"}},
        // Only *.csv files: any other name keeps the line forms.
        {"t.txt", "A,a\n", {}, {"1: neither a record line (S:'KEY';L:'EXPANSION'), nor KEY<TAB>MEANING"}},
    };
    // Every case is checked whole, good and bad lines alike, and a failing case prints its bytes.
    for (const auto& c : cases) {
        const LoadedFile loaded = loadFile(c.file, c.bytes);
        EXPECT_EQ(loaded.entries, c.entries) << c.bytes;
        EXPECT_EQ(loaded.badLines, c.badLines) << c.bytes;
    }
}

// The first record may name the columns key and meaning, and domain, note
// and url besides, in any order and letter case; those that a record fills
// follow its meaning.
TEST(UserFile, CsvFilesMayNameTheirColumns) {
    // Columns are matched by name. In "all five, in another order" the fifth field fills the key
    // and the fourth the meaning, and the others join as "meaning [domain] 0x97 note <url>". A
    // header with an unknown column is read as a record and refused.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> entries;  // KEY=EXPANSION
        std::vector<std::string> badLines;
    } cases[] = {
        {"all five, in another order",
         "URL,Note,domain,MEANING,key\n"
         "https://example.org/atm,\"Cash, any hour\",banking,Automated Teller Machine,ATM\n",
         {"ATM=Automated Teller Machine [banking] \x97 Cash, any hour <https://example.org/atm>"},
         {}},
        {"empty extras leave the meaning alone", "key,meaning,note,url\nA,a,,\nB,b\n", {"A=a", "B=b"}, {}},
        {"each extra alone", "meaning,key,domain,note,url\nx,D,dom,,\ny,N,,it's,\nz,U,,,http://u.example\n",
         {"D=x [dom]", "N=y \x97 it\x02s", "U=z <http://u.example>"},
         {}},
        {"UTF-8 in a note, a line end as a blank", "key,meaning,note\nC,c,\"caf\xc3\xa9\r\nau lait\"\n",
         {"C=c \x97 caf\xe9 au lait"},
         {}},
        {"the spreadsheet's empty cells after a row", "key,meaning,domain\nA,a,d,,,\n", {"A=a [d]"}, {}},
        {"faults named with their lines",
         "key,meaning,url\nA,<1> one <2> two,http://x\nB,b,http://x y\nC,c,<http://x>\nD,d,e,f\nE\n,e\n",
         {},
         {"2: a meaning with a domain, note or url is a single meaning, without markers \"<n>\"",
          "3: the url holds a blank or an angle bracket", "4: the url holds a blank or an angle bracket",
          "5: 4 fields, not the 3 columns the first line names", "6: 1 field, not the 3 columns the first line names",
          "7: key \"\": key is empty after stripping"}},
        {"a column named twice or unknown is no header", "key,key\nA,a\n", {"key=key", "A=a"}, {}},
        {"an unknown column", "key,meaning,source\nA,a\n", {"A=a"},
         {"1: 3 fields, not KEY,MEANING (a meaning that holds commas is put in quotes)"}},
    };
    // Every case is read under a .csv name, so only the header decides how the records are taken.
    for (const auto& c : cases) {
        const LoadedFile loaded = loadFile("t.csv", c.bytes);
        EXPECT_EQ(loaded.entries, c.entries) << c.what;
        EXPECT_EQ(loaded.badLines, c.badLines) << c.what;
    }
}

// The string gets an explicit length of 9 so that the zero byte after B is kept, where a C string
// would end. One zero byte refuses the whole file: even the good first line loads nothing.
TEST(UserFile, AFileWithZeroBytesIsNoTextFile) {
    UserEntries loaded;
    addUserFile(loaded, "/data/a.bin", std::string("A\ta\nB\0\tb\n", 9));
    EXPECT_TRUE(loaded.entries.empty());
    ASSERT_EQ(loaded.badLines.size(), 1u);
    // One bad line under a limit of 5, so no "and N more" line follows. The reason is given with
    // the file alone, without a line.
    EXPECT_EQ(describeBadLines(loaded.badLines, 5), std::vector<std::string>{"/data/a.bin: not a text file (it holds zero bytes)"});
}

// A line of 0 is printed without ", line". The second argument is how many lines are shown before
// the rest is counted.
TEST(UserFile, TheReportNamesFileAndLineAndCountsWhatItLeavesOut) {
    const std::vector<BadLine> badLines = {{"/d/New.txt", 3, "more than one tab"},
                                           {"/d/dictionaries/a.tsv", 0, "not a regular file"},
                                           {"/d/dictionaries/b.tsv", 12, "an empty meaning"},
                                           {"/d/dictionaries/b.tsv", 13, "an empty meaning"}};
    // With four bad lines and a limit of 4, all are shown and no count follows.
    EXPECT_EQ(describeBadLines(badLines, 4),
              (std::vector<std::string>{"/d/New.txt, line 3: more than one tab", "/d/dictionaries/a.tsv: not a regular file",
                                        "/d/dictionaries/b.tsv, line 12: an empty meaning",
                                        "/d/dictionaries/b.tsv, line 13: an empty meaning"}));
    // With a limit of 2, two lines are shown and the last item counts the other two, in the
    // plural. With 3 it counts one, in the singular.
    EXPECT_EQ(describeBadLines(badLines, 2).back(), "and 2 more lines that could not be loaded");
    EXPECT_EQ(describeBadLines(badLines, 3).back(), "and 1 more line that could not be loaded");
    // An empty list gives an empty report, not a count of nothing.
    EXPECT_TRUE(describeBadLines({}, 3).empty());
}

}  // namespace
}  // namespace termora
