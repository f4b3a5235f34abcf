/*
 * Checks writeGlossary against one sample glossary in every GlossaryFormat, comparing each output
 * with a whole expected string. Three smaller tests cover YAML line-break characters in the Pandoc
 * output, the round trip between format names and formats, and regular-expression signs in the
 * Vale list.
 */
#include "explain/GlossaryFormats.h"

#include <gtest/gtest.h>

#include <string>

using namespace termora::explain;

namespace {

// A glossary with what each format must escape: LaTeX's specials, a comma
// and quotes for CSV, a bar for Markdown, a dot for a regular expression.
Glossary sample() {
    Glossary g;
    GlossaryEntry att;
    att.shortForm = "AT&T";
    att.from = MeaningFrom::Dictionary;
    att.meaning = "American Telephone & Telegraph, \"Ma Bell\" 100% | #1_co";
    att.origin = "dictionary";
    // Each use is four numbers, and the writers print the third and fourth as line:column, so
    // these two uses print as 1:5 and 3:1.
    att.uses = {{0, 4, 1, 5}, {20, 4, 3, 1}};
    g.entries.push_back(att);
    GlossaryEntry io;
    io.shortForm = "I/O";
    io.from = MeaningFrom::Text;
    io.meaning = "input/output {a~b^c\\d}";
    io.origin = "defined in the text, line 2";
    io.definedAtLine = 2;
    io.uses = {{9, 3, 2, 4}};
    g.entries.push_back(io);
    GlossaryEntry io2 = io;  // the same short form defined again: the writers keep the first
    io2.meaning = "in order";
    io2.definedAtLine = 7;
    g.entries.push_back(io2);
    // IO differs from I/O only by the slash; the LaTeX and bib2gls keys drop such signs (AT&T
    // becomes ATT), so the two clash and this entry gets the key IO2.
    GlossaryEntry io3;
    io3.shortForm = "IO";
    io3.from = MeaningFrom::Dictionary;
    io3.meaning = "Io (moon)";
    io3.origin = "your entries";
    g.entries.push_back(io3);
    // With no meaning, this entry appears only in Text, CSV and Markdown, with an empty meaning
    // cell and its suggestions appended to the origin; every other format leaves it out.
    GlossaryEntry tpc;
    tpc.shortForm = "TPC";
    tpc.from = MeaningFrom::NotFound;
    tpc.origin = "not found";
    tpc.suggestions = {"TCP", "TPM"};
    tpc.uses = {{30, 3, 4, 2}};
    g.entries.push_back(tpc);
    return g;
}

struct FormatCase {
    GlossaryFormat format;
    const char* expected;
};

class GlossaryWritten : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GlossaryWritten, EscapesWhatItsFormatNeeds) {
    EXPECT_EQ(writeGlossary(sample(), GetParam().format), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GlossaryWritten,
    ::testing::Values(
        FormatCase{GlossaryFormat::Text,
                   "AT&T\tAmerican Telephone & Telegraph, \"Ma Bell\" 100% | #1_co\tdictionary\t1:5 3:1\n"
                   "I/O\tinput/output {a~b^c\\d}\tdefined in the text, line 2\t2:4\n"
                   "I/O\tin order\tdefined in the text, line 2\t2:4\n"
                   "IO\tIo (moon)\tyour entries\t\n"
                   "TPC\t\tnot found (nearest: TCP, TPM)\t4:2\n"},
        FormatCase{GlossaryFormat::Csv,
                   "short form,meaning,from,uses\r\n"
                   "AT&T,\"American Telephone & Telegraph, \"\"Ma Bell\"\" 100% | #1_co\",dictionary,1:5 3:1\r\n"
                   "I/O,input/output {a~b^c\\d},\"defined in the text, line 2\",2:4\r\n"
                   "I/O,in order,\"defined in the text, line 2\",2:4\r\n"
                   "IO,Io (moon),your entries,\r\n"
                   "TPC,,\"not found (nearest: TCP, TPM)\",4:2\r\n"},
        FormatCase{GlossaryFormat::Markdown,
                   "| Short form | Meaning | From | Uses |\n|---|---|---|---|\n"
                   "| AT&T | American Telephone & Telegraph, \"Ma Bell\" 100% \\| \\#1\\_co | dictionary | 1:5 3:1 |\n"
                   "| I/O | input/output {a~b^c\\\\d} | defined in the text, line 2 | 2:4 |\n"
                   "| I/O | in order | defined in the text, line 2 | 2:4 |\n"
                   "| IO | Io (moon) | your entries |  |\n"
                   "| TPC |  | not found (nearest: TCP, TPM) | 4:2 |\n"},
        FormatCase{GlossaryFormat::LatexAcronym,
                   "\\begin{acronym}\n"
                   "\\acro{ATT}[AT\\&T]{American Telephone \\& Telegraph, \"Ma Bell\" 100\\% \\textbar{} \\#1\\_co}\n"
                   "\\acro{IO}[I/O]{input/output \\{a\\textasciitilde{}b\\textasciicircum{}c\\textbackslash{}d\\}}\n"
                   "\\acro{IO2}[IO]{Io (moon)}\n"
                   "\\end{acronym}\n"},
        FormatCase{GlossaryFormat::LatexAcro,
                   "\\DeclareAcronym{ATT}{short = {AT\\&T}, long = {American Telephone \\& Telegraph, \"Ma Bell\" "
                   "100\\% \\textbar{} \\#1\\_co}}\n"
                   "\\DeclareAcronym{IO}{short = {I/O}, long = {input/output "
                   "\\{a\\textasciitilde{}b\\textasciicircum{}c\\textbackslash{}d\\}}}\n"
                   "\\DeclareAcronym{IO2}{short = {IO}, long = {Io (moon)}}\n"},
        FormatCase{GlossaryFormat::LatexGlossaries,
                   "\\newacronym{ATT}{AT\\&T}{American Telephone \\& Telegraph, \"Ma Bell\" 100\\% \\textbar{} \\#1\\_co}\n"
                   "\\newacronym{IO}{I/O}{input/output "
                   "\\{a\\textasciitilde{}b\\textasciicircum{}c\\textbackslash{}d\\}}\n"
                   "\\newacronym{IO2}{IO}{Io (moon)}\n"},
        FormatCase{GlossaryFormat::Bib2gls,
                   "@abbreviation{ATT,\n  short = {AT\\&T},\n  long = {American Telephone \\& Telegraph, \"Ma Bell\" "
                   "100\\% \\textbar{} \\#1\\_co}\n}\n"
                   "@abbreviation{IO,\n  short = {I/O},\n  long = {input/output "
                   "\\{a\\textasciitilde{}b\\textasciicircum{}c\\textbackslash{}d\\}}\n}\n"
                   "@abbreviation{IO2,\n  short = {IO},\n  long = {Io (moon)}\n}\n"},
        FormatCase{GlossaryFormat::MarkdownAbbr,
                   "*[AT&T]: American Telephone & Telegraph, \"Ma Bell\" 100% | #1_co\n"
                   "*[I/O]: input/output {a~b^c\\d}\n*[IO]: Io (moon)\n"},
        FormatCase{GlossaryFormat::PandocAcro,
                   "---\nacronyms:\n"
                   "  \"AT&T\":\n    short: \"AT&T\"\n    long: \"American Telephone & Telegraph, \\\"Ma Bell\\\" 100% | "
                   "#1_co\"\n"
                   "  \"I/O\":\n    short: \"I/O\"\n    long: \"input/output {a~b^c\\\\d}\"\n"
                   "  \"IO\":\n    short: \"IO\"\n    long: \"Io (moon)\"\n---\n"},
        FormatCase{GlossaryFormat::Vale, "AT&T\nI/O\nIO\n"},
        FormatCase{GlossaryFormat::Definitions, "I/O\tinput/output {a~b^c\\d}\t2\nI/O\tin order\t7\n"}));

TEST(GlossaryFormats, PandocAcroEscapesWhatYamlReadsAsALineBreak) {
    Glossary g;
    g.entries.push_back(
        {"NEL", MeaningFrom::Dictionary, "a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9" "d", "dictionary", 0, {}, {}, {}});
    // The three characters YAML reads as line breaks must come out as the escapes \N, \L and \P
    // inside the quoted long value, so the value stays on one line.
    EXPECT_EQ(writeGlossary(g, GlossaryFormat::PandocAcro),
              "---\nacronyms:\n  \"NEL\":\n    short: \"NEL\"\n    long: \"a\\Nb\\Lc\\Pd\"\n---\n");
}

TEST(GlossaryFormats, HaveNamesBothWays) {
    // Every listed name must lead to a format whose name is that same string, keeping formatNames,
    // formatNamed and formatName in step.
    for (const std::string_view name : formatNames()) {
        const auto format = formatNamed(name);
        ASSERT_TRUE(format.has_value()) << name;
        EXPECT_EQ(formatName(*format), name);
    }
    // A name no format has gives an empty optional, not the nearest LaTeX format.
    EXPECT_FALSE(formatNamed("latex").has_value());
}

TEST(GlossaryFormats, ValeEscapesRegularExpressionSigns) {
    Glossary g;
    g.entries.push_back({"C++", MeaningFrom::Dictionary, "C plus plus", "dictionary", 0, {}, {}, {}});
    g.entries.push_back({"A.I.", MeaningFrom::Dictionary, "artificial intelligence", "dictionary", 0, {}, {}, {}});
    // Vale takes one short form per line as a regular expression, so each + and . is
    // backslash-escaped to match itself.
    EXPECT_EQ(writeGlossary(g, GlossaryFormat::Vale), "C\\+\\+\nA\\.I\\.\n");
}

}  // namespace
