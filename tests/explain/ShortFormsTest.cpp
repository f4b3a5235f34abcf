#include "explain/ShortForms.h"
#include "explain/ShortFormScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace termora::explain;

namespace {

struct ShapeCase {
    const char* letters;
    bool shortForm;
};

class ShortFormShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShortFormShape, TellsAbbreviationsFromWords) {
    EXPECT_EQ(isShortForm(GetParam().letters), GetParam().shortForm) << GetParam().letters;
}

INSTANTIATE_TEST_SUITE_P(Table, ShortFormShape,
                         ::testing::Values(
                             // capitals, mixed forms, digits
                             ShapeCase{"TCP", true}, ShapeCase{"IPv6", true}, ShapeCase{"kB", true},
                             ShapeCase{"SoC", true}, ShapeCase{"PhD", true}, ShapeCase{"dBm", true},
                             ShapeCase{"X11", true}, ShapeCase{"3D", true}, ShapeCase{"mAh", true},
                             ShapeCase{"ABCDEFGHIJ", true},
                             // too short, too long, no capital, no letter
                             ShapeCase{"A", false}, ShapeCase{"ABCDEFGHIJK", false}, ShapeCase{"tcp", false},
                             ShapeCase{"2024", false}, ShapeCase{"002D", false},
                             // capitalised words and names made of words
                             ShapeCase{"The", false}, ShapeCase{"Mr", false}, ShapeCase{"No", false},
                             ShapeCase{"GitHub", false}, ShapeCase{"JavaScript", false},
                             ShapeCase{"iPhone", false}, ShapeCase{"macOS", false}, ShapeCase{"PostgreSQL", false}, ShapeCase{"Win32", false},
                             // capitals for emphasis
                             ShapeCase{"MUST", false}, ShapeCase{"NOT", false}, ShapeCase{"NOTE", false},
                             ShapeCase{"T.C.P", false}));

struct ScanCase {
    const char* text;
    std::vector<std::string> shortForms;  // in the text's order
};

class ShortFormsInText : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ShortFormsInText, FindsEachUseInProse) {
    std::vector<std::string> found;
    for (const Occurrence& o : findShortForms(GetParam().text)) found.push_back(o.shortForm);
    EXPECT_EQ(found, GetParam().shortForms) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShortFormsInText,
    ::testing::Values(
        ScanCase{"The TCP and UDP ports.", {"TCP", "UDP"}},
        // the text ends in the word, or is the word
        ScanCase{"ports of TCP", {"TCP"}}, ScanCase{"NASA", {"NASA"}}, ScanCase{"of UDPs", {"UDP"}},
        // plurals and possessives are their singular
        ScanCase{"Two ATMs, the API's docs and APIs' users; CPUs.", {"ATM", "API", "API", "CPU"}},
        ScanCase{"The API\xE2\x80\x99s rules.", {"API"}},
        ScanCase{"An ATMS is no ATM.", {"ATMS", "ATM"}},
        // dotted forms without their dots; e.g. has no capital; initials are no form
        ScanCase{"Reply A.S.A.P. from the U.S.A, e.g. a Ph.D. student; J. Smith.", {"ASAP", "USA", "PhD"}},
        ScanCase{"Use I/O and A/V devices.", {"I/O", "A/V"}},
        ScanCase{"TCP/IP on GNU/Linux.", {"TCP", "IP", "GNU"}},
        ScanCase{"AT&T's R&D and Q&A; not &amp; nor A&B&C.", {"AT&T", "R&D", "Q&A"}},
        // code, file names, paths, options, variables, addresses
        ScanCase{"Set MAX_PATH and O_RDONLY.", {}},
        ScanCase{"Read README.md, FOO.TXT and /usr/X11R6/lib or src/FOO.c.", {}},
        ScanCase{"Build with -DNDEBUG and $HOME, \\LaTeX or LANG=C.", {}},
        ScanCase{"Call FOO() or std::FOO, see `SSH` and ARGV[0].", {}},
        ScanCase{"The sign U+00A9 and U+1F600.", {}},
        ScanCase{"See https://example.org/FAQ or ME@EXAMPLE.ORG.", {}},
        // a sentence's full stop is no file name
        ScanCase{"It speaks HTTP. Then SMTP.", {"HTTP", "SMTP"}}));

TEST(ShortFormUses, KnowLineAndColumnInCharacters) {
    const auto found = findShortForms("caf\xC3\xA9 TCP\n\n  ein UDP");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].use.line, 1u);
    EXPECT_EQ(found[0].use.column, 6u);
    EXPECT_EQ(found[0].use.offset, 6u);
    EXPECT_EQ(found[1].use.line, 3u);
    EXPECT_EQ(found[1].use.column, 7u);
    EXPECT_EQ(found[1].use.length, 3u);
}

struct ColumnCase {
    const char* text;
    std::size_t column;
};

class ShortFormColumns : public ::testing::TestWithParam<ColumnCase> {};

// Long runs before a use, with characters of two, three and four bytes
// falling across the eight-byte blocks the columns are counted in.
TEST_P(ShortFormColumns, CountCharactersNotBytes) {
    const auto found = findShortForms(GetParam().text);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].use.column, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShortFormColumns,
    ::testing::Values(ColumnCase{"a long plain line of words before the TCP", 39},
                      ColumnCase{"Gr\xC3\xB6\xC3\x9F"
                                 "en\xC3\xA4nderung \xC3\xBC\xC3\xBC"
                                 "ber TCP",
                                 22},
                      ColumnCase{"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC \xF0\x9F\x98\x80\xF0\x9F\x98\x80 x TCP", 10},
                      ColumnCase{"first line\n\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 12345678 TCP", 17}));

TEST(ShortFormUses, MarkThoseOnAllCapitalsLines) {
    const auto found = findShortForms("SEE ALSO THE TCP PAGE\nTCP is a protocol; USB too.\nUSB\n");
    ASSERT_EQ(found.size(), 6u);            // SEE TCP PAGE, TCP USB, USB
    EXPECT_TRUE(found[0].onCapitalsLine);   // SEE
    EXPECT_TRUE(found[1].onCapitalsLine);   // TCP in the heading
    EXPECT_FALSE(found[3].onCapitalsLine);  // TCP in prose
    EXPECT_FALSE(found[5].onCapitalsLine);  // a short line of capitals is no heading
}

TEST(ShortFormUses, MarkLabelsInCapitalsBeforeATitle) {
    const auto found = findShortForms("BACK TO BASICS The shell\nSECURITY Rights\nTCP Transmission Control\nUDP is fast\n");
    ASSERT_EQ(found.size(), 6u);
    EXPECT_TRUE(found[0].onCapitalsLine && found[1].onCapitalsLine && found[2].onCapitalsLine);
    EXPECT_TRUE(found[3].onCapitalsLine);   // SECURITY
    EXPECT_FALSE(found[4].onCapitalsLine);  // TCP: one short word
    EXPECT_FALSE(found[5].onCapitalsLine);  // UDP in prose
}

}  // namespace
