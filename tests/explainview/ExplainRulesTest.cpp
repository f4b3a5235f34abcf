// The rules the Explain Text page wires: the meanings a row offers and the
// one picked, text places from UTF-8 to UTF-16, line ends, the export
// filters and the file of the text's definitions.

#include "explainview/DefinitionsFile.h"
#include "explainview/ExportFilters.h"
#include "explainview/MeaningChoices.h"
#include "explainview/TextPositions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace termora::explainview {
namespace {

using explain::GlossaryEntry;
using explain::MeaningFrom;

GlossaryEntry defined(const std::string& shortForm, const std::string& longForm, std::size_t line) {
    GlossaryEntry entry;
    entry.shortForm = shortForm;
    entry.from = MeaningFrom::Text;
    entry.meaning = longForm;
    entry.origin = "defined in the text, line " + std::to_string(line);
    entry.definedAtLine = line;
    return entry;
}

TEST(MeaningChoices, TheTextsDefinitionThenTheDictionarysMeanings) {
    GlossaryEntry dac = defined("DAC", "Discretionary Access Control", 3);
    // These are two dictionary meanings behind the text's own. The entry's own meaning is listed
    // first, so these land at indices 1 and 2, giving three choices in all.
    dac.meanings = {{"Digital-to-Analog Converter", "dictionary", {}, 0, 0},
                    {"Data Acquisition", "your entries", {}, 0, 1}};
    const std::vector<MeaningChoice> choices = meaningChoices(dac);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].text, "Discretionary Access Control");
    EXPECT_EQ(choices[0].origin, "defined in the text, line 3");
    EXPECT_EQ(choices[2].origin, "your entries");

    // Each index picks that choice. Index 3 is past the three choices and leaves the entry as it
    // was. A dictionary pick switches from to Dictionary, yet definedAtLine stays 3.
    const struct {
        std::size_t index;
        std::string meaning;
        std::string origin;
        MeaningFrom from;
    } cases[] = {
        {0, "Discretionary Access Control", "defined in the text, line 3", MeaningFrom::Text},
        {1, "Digital-to-Analog Converter", "dictionary", MeaningFrom::Dictionary},
        {2, "Data Acquisition", "your entries", MeaningFrom::Dictionary},
        {3, "Discretionary Access Control", "defined in the text, line 3", MeaningFrom::Text},  // beyond: unchanged
    };
    for (const auto& c : cases) {
        const GlossaryEntry picked = withChoice(dac, c.index);
        EXPECT_EQ(picked.meaning, c.meaning) << c.index;
        EXPECT_EQ(picked.origin, c.origin) << c.index;
        EXPECT_EQ(picked.from, c.from) << c.index;
        EXPECT_EQ(picked.definedAtLine, 3u);
    }

    // A row with only suggestions and no meaning offers no choices. Picking index 0 from that
    // empty list keeps it NotFound.
    GlossaryEntry missing;
    missing.shortForm = "ZQXW";
    missing.suggestions = {"ZQX"};
    EXPECT_TRUE(meaningChoices(missing).empty());
    EXPECT_EQ(withChoice(missing, 0).from, MeaningFrom::NotFound);
}

TEST(TextPositions, BytesOfUtf8BecomeUnitsOfUtf16) {
    // "é" is two bytes and one unit, "€" three bytes and one unit, the clef
    // four bytes and two units.
    const std::string text = "a\xc3\xa9 \xe2\x82\xac \xf0\x9d\x84\x9e DAC";
    // Byte offsets become UTF-16 offsets. Byte 3 follows "a" and "é" (1 + 2 bytes), so it is unit
    // 2. Byte 12 follows the clef (bytes 8 to 11), so it is unit 7, since the clef takes two
    // units. Byte 16, the end of "DAC", is unit 11.
    EXPECT_EQ(utf16Positions(text, {0, 1, 3, 4, 7, 8, 12, 13, 16}),
              (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 7, 8, 11}));
    EXPECT_EQ(utf16Positions(text, {}), std::vector<std::size_t>{});
    // An offset at the end of empty text stays zero.
    EXPECT_EQ(utf16Positions("", {0}), std::vector<std::size_t>{0});
}

TEST(TextPositions, EveryLineEndBecomesOneNewline) {
    const struct {
        std::string text;
        std::string unix;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"}, {"a\rb\r", "a\nb\n"}, {"a\r\r\nb", "a\n\nb"}, {"a\n\rb", "a\n\nb"}, {"", ""},
        // none at all, and a long run before the first
        {"a\nb", "a\nb"}, {"one line\ntwo\r\nthree\r", "one line\ntwo\nthree\n"},
    };
    // Each case is copied because unixLineEnds changes its string in place. A CRLF and a lone CR
    // each count as one end, so "\r\r\n" and "\n\r" both become two newlines.
    for (auto c : cases) {
        unixLineEnds(c.text);
        EXPECT_EQ(c.text, c.unix);
    }
}

TEST(ExportFilters, EveryFormatOnceNamedBackWithItsEnding) {
    const std::vector<ExportFilter> filters = exportFilters();
    // There is one filter per format name. Each label is unique, holds its suffix as "(*.suffix)",
    // and looks up back to its own format.
    EXPECT_EQ(filters.size(), explain::formatNames().size());
    std::set<std::string> names;
    for (const ExportFilter& filter : filters) {
        EXPECT_TRUE(names.insert(filter.filter).second) << filter.filter;
        EXPECT_NE(filter.filter.find("(*." + filter.suffix + ")"), std::string::npos) << filter.filter;
        const auto named = exportFilterNamed(filter.filter);
        ASSERT_TRUE(named);
        EXPECT_EQ(named->format, filter.format);
    }
    // A label that names no format gives an empty result.
    EXPECT_FALSE(exportFilterNamed("All files (*)"));
}

TEST(ExportFilters, AnEndingIsAddedOnlyToANameWithout) {
    const struct {
        const char* path;
        const char* result;
    } cases[] = {
        {"/home/a/glossary", "/home/a/glossary.tex"},     {"/home/a/glossary.", "/home/a/glossary.tex"},
        {"/home/a/glossary.txt", "/home/a/glossary.txt"}, {"/home/a.b/glossary", "/home/a.b/glossary.tex"},
        {"/home/a/.hidden", "/home/a/.hidden.tex"},
    };
    // The ending is added only when the file name has none. A dot in a folder name does not count,
    // a trailing dot takes the ending without doubling it, and the leading dot of ".hidden" is not
    // an ending.
    for (const auto& c : cases) EXPECT_EQ(withSuffix(c.path, "tex"), c.result) << c.path;
}

TEST(DefinitionsFile, TheTextsDefinitionsAsCsvRecordsOnce) {
    explain::Glossary glossary;
    GlossaryEntry tcp;
    tcp.shortForm = "TCP";
    tcp.from = MeaningFrom::Dictionary;
    tcp.meaning = "Transmission Control Protocol";
    GlossaryEntry missing;
    missing.shortForm = "ZQXW";
    glossary.entries = {defined("DAC", "Discretionary Access Control", 1), tcp, missing,
                        defined("DAC", "Discretionary Access Control", 9),
                        defined("Q&A", "Questions, \"Answers\"\nand more", 4)};
    // Only rows defined in the text are written, and the second DAC is dropped as a repeat. A
    // field with a comma or quote is quoted with inner quotes doubled, and its line break becomes
    // a space.
    EXPECT_EQ(definitionsCsv(glossary),
              "key,meaning\n"
              "DAC,Discretionary Access Control\n"
              "Q&A,\"Questions, \"\"Answers\"\" and more\"\n");
    glossary.entries = {tcp, missing};
    // With no definitions from the text the result is empty, without even the header.
    EXPECT_EQ(definitionsCsv(glossary), "");
}

TEST(DefinitionsFile, NamedAfterTheTextNeverHidden) {
    const struct {
        const char* document;
        std::size_t attempt;
        const char* name;
    } cases[] = {
        {"report.pdf", 1, "definitions from report.pdf.csv"}, {"report.pdf", 2, "definitions from report.pdf (2).csv"},
        {"", 1, "definitions from pasted text.csv"},          {"/tmp/notes/design.md", 1, "definitions from design.md.csv"},
        {".hidden", 1, "definitions from hidden.csv"},        {"a\nb\tc", 1, "definitions from a b c.csv"},
        {" .. ", 3, "definitions from pasted text (3).csv"},
    };
    // The name uses the document's file name without its folder, drops a leading dot and turns
    // line breaks and tabs into spaces. It falls back to "pasted text" when nothing is left and
    // adds "(n)" from the second attempt on.
    for (const auto& c : cases) EXPECT_EQ(definitionsFileName(c.document, c.attempt), c.name) << c.document;
}

}  // namespace
}  // namespace termora::explainview
