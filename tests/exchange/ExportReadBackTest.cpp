// The exports read back by the real programs: Debian's dictd serves the
// dictd export on 127.0.0.1 and its client dict asks it; dictfmt and
// dictzip make the same index order and the same compressed file; sdcv
// reads the StarDict export.

#include "exchange/BuiltInDictionary.h"
#include "exchange/DictionaryExport.h"

#include "common/LocalDictd.h"
#include "common/RunCommand.h"
#include "exchange/ExportFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace termora::exchange {
namespace {

namespace fs = std::filesystem;
using termora::testing::CommandResult;
using termora::testing::LocalDictd;
using termora::testing::programPath;
using termora::testing::runCommand;
using termora::testing::shellWord;
using testing::fixtureEntries;

// The fixture's name, address and two-line description. The listing test expects the name after
// "glossary" in dict -D, and the info test expects the two lines, so the newline in the
// description has to survive the export.
const DictionaryDescription kDescription{"Fixture glossary", "https://glossary.example/", "Line one\nLine two"};

// Reads the whole file as raw bytes. Binary mode stops any translation, and a file that cannot be
// opened gives an empty string.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test gets a fresh server folder holding two exports: the fixture as "glossary" and the
// built-in dictionary under kBuiltInName. The server is started only after both are written, and
// it serves both names. The ASSERT ends the test with the server's problem if it does not start.
class DictdReadsTheExport : public ::testing::Test {
protected:
    void SetUp() override {
        exportDictionary(ExportFormat::dictd, EntryList(fixtureEntries()), kDescription, m_server.folder(), "glossary");
        exportDictionary(ExportFormat::dictd, builtInEntries(), builtInDescription(), m_server.folder(), kBuiltInName);
        ASSERT_TRUE(m_server.start({"glossary", kBuiltInName})) << m_server.problem();
    }

    // Runs the dict client against this server. The arguments reach a shell unquoted, so words
    // with signs or blanks must go through shellWord first.
    CommandResult dict(const std::string& arguments) { return runCommand(m_server.dictCommand(arguments)); }

    LocalDictd m_server;
};

// Each word must give exactly one article, from glossary. "at&t" finds AT&T, and "üv" finds ÜV, so
// lookup ignores case beyond ASCII too. For "ac", the three case spellings come back as one
// definition holding three headwords. Meanings are numbered only when a headword has more than
// one, and on I/O the user's meaning follows the built-in one.
TEST_F(DictdReadsTheExport, DefinitionsOfKeysWithSignsCaseVariantsAndNonAsciiMeanings) {
    const struct {
        std::string word;
        std::string article;  // as dict shows it, indented by two blanks
    } cases[] = {
        {"AT&T", "  AT&T\n     American Telephone and Telegraph\n"},
        {"at&t", "  AT&T\n     American Telephone and Telegraph\n"},
        {"I/O", "  I/O\n     1. Input/Output\n     2. in and out, the team's way\n"},
        {"ac", "  AC\n     1. alternating current\n     2. Access Control\n  Ac\n     actinium\n  ac\n     acre\n"},
        {"üv", "  ÜV\n     Überwachungsverein – naïve café, 5 €\n"},
        {"ÜV", "  ÜV\n     Überwachungsverein – naïve café, 5 €\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = dict("-d glossary " + shellWord(c.word));
        EXPECT_EQ(result.exitCode, 0) << c.word << ": " << result.output;
        // For "ac" the count still reads one, because AC, Ac and ac share one definition.
        EXPECT_NE(result.output.find("1 definition found"), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("From Fixture glossary [glossary]:\n\n" + c.article), std::string::npos)
            << c.word << ": " << result.output;
    }
    // Signs are part of a headword: without them it is another word.
    EXPECT_NE(dict("-d glossary -C att").output.find("No definitions found for \"att\""), std::string::npos);
}

// -D lists the database by its short name. -i shows the description indented by two blanks. A
// prefix match on "at" ignores case and gives AT&T before ATM, and an exact match on "i/o" finds
// I/O.
TEST_F(DictdReadsTheExport, TheDatabaseIsListedAndDescribedAndItsHeadwordsMatched) {
    EXPECT_NE(dict("-D").output.find(" glossary   Fixture glossary\n"), std::string::npos) << dict("-D").output;
    EXPECT_NE(dict("-i glossary").output.find("  Line one\n  Line two\n"), std::string::npos)
        << dict("-i glossary").output;
    const CommandResult prefix = dict("-d glossary -m -s prefix at");
    EXPECT_NE(prefix.output.find("glossary:  AT&T  ATM\n"), std::string::npos) << prefix.output;
    const CommandResult exact = dict("-d glossary -m -s exact " + shellWord("i/o"));
    EXPECT_NE(exact.output.find("glossary:  I/O\n"), std::string::npos) << exact.output;
}

// The built-in export answers under the name termora. Its TCP article is numbered, so TCP has more
// than one meaning there.
TEST_F(DictdReadsTheExport, TheBuiltInDictionaryAnswersTcp) {
    const CommandResult result = dict("-d termora tcp");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("  TCP\n     1. Transmission Control Protocol"), std::string::npos) << result.output;
}

// Feeds our index's headwords to dictfmt and checks that its index lists them in the same order as
// ours.
TEST(DictdTools, DictfmtOrdersTheSameHeadwordsAsTheExport) {
    const fs::path folder = std::getenv("TMPDIR");
    exportDictionary(ExportFormat::dictd, EntryList(fixtureEntries()), kDescription, folder, "ours");
    // The headwords of our index given to dictfmt, in its format of
    // ":headword:definition" lines, with the options whose index ours follows.
    std::istringstream ours(contentOf(folder / "ours.index"));
    // One line per index entry: the first field, plus the original spelling when the line has a
    // fourth field.
    std::vector<std::string> ourLines;
    std::ofstream input(folder / "headwords.txt");
    for (std::string line; std::getline(ours, line);) {
        // With --index-keep-orig a line has three tabs: the folded headword first and the original
        // last. For example, a line with fields "at&t", offset, length and "AT&T" is recorded as
        // "at&t AT&T". Other lines keep only their first field.
        const std::size_t tabs = std::count(line.begin(), line.end(), '\t');
        const std::string headword = tabs == 3 ? line.substr(line.rfind('\t') + 1) : line.substr(0, line.find('\t'));
        // The 00-database- entries are not fed to dictfmt, because it writes its own from -s and
        // -u. They still go into ourLines, so where they sit in the order is compared as well.
        if (!headword.starts_with("00-database-")) input << ':' << headword << ":meaning\n";
        ourLines.push_back(tabs == 3 ? line.substr(0, line.find('\t')) + " " + headword
                                     : line.substr(0, line.find('\t')));
    }
    // Closing flushes the headwords to disk before dictfmt reads the file.
    input.close();
    // -j reads the ":headword:definition" lines. --allchars keeps the signs in headwords,
    // --index-keep-orig adds the original-spelling column, and --without-time keeps the date out
    // of the output.
    const CommandResult made =
        runCommand("cd " + shellWord(folder) + " && " + programPath("dictfmt") +
                   " -j --quiet --utf8 --allchars --index-keep-orig --without-time -s S -u U theirs"
                   " < headwords.txt");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    std::istringstream theirs(contentOf(folder / "theirs.index"));
    std::vector<std::string> theirLines;
    for (std::string line; std::getline(theirs, line);) {
        if (line.starts_with("00-database-dictfmt-")) continue;  // dictfmt's signature
        const std::size_t tabs = std::count(line.begin(), line.end(), '\t');
        theirLines.push_back(tabs == 3 ? line.substr(0, line.find('\t')) + " " + line.substr(line.rfind('\t') + 1)
                                       : line.substr(0, line.find('\t')));
    }
    // Only order and spellings are compared. Offsets and lengths are dropped, since every
    // definition fed to dictfmt is "meaning".
    EXPECT_EQ(ourLines, theirLines);
}

// Decompresses our .dict.dz and compresses it again with dictzip. The result must match our file
// byte for byte, header included.
TEST(DictdTools, DictzipMakesTheSameFile) {
    const fs::path folder = std::getenv("TMPDIR");
    exportDictionary(ExportFormat::dictd, builtInEntries(), builtInDescription(), folder, "ours");
    // dictzip of the same text under the name our file gives, dated as ours
    // (no time stamp), must give our bytes.
    fs::create_directory(folder / "dictzip");
    // The file is named ours.dict and dated to time 0, so the name and time that dictzip stores in
    // its header are the ones our export writes.
    const CommandResult made =
        runCommand("cd " + shellWord(folder / "dictzip") + " && gzip -dc ../ours.dict.dz > ours.dict && touch -d @0 " +
                   "ours.dict && " + programPath("dictzip") + " ours.dict");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    // EXPECT_TRUE on == keeps a failure from printing both compressed files.
    EXPECT_TRUE(contentOf(folder / "dictzip/ours.dict.dz") == contentOf(folder / "ours.dict.dz"));
}

// sdcv reads only this folder (-x). It runs without prompts (-n), prints JSON (-j), searches
// exactly (-e) and uses UTF-8 both ways (-0 -1). Each typed spelling reaches its key: dotted,
// plural, without signs, or in small letters through a synonym, and "Ac" reaches its own case
// spelling.
TEST(SdcvReadsTheExport, WordsAndSynonymsWithTheirArticles) {
    const fs::path folder = fs::path(std::getenv("TMPDIR")) / "stardict";
    fs::create_directory(folder);
    exportDictionary(ExportFormat::stardict, EntryList(fixtureEntries()), kDescription, folder, "glossary");
    const struct {
        std::string typed, word, definition;
    } cases[] = {
        {"AT&T", "AT&T", "American Telephone and Telegraph"},
        {"A.S.A.P.", "ASAP", "As Soon As Possible"},
        {"ATMs", "ATM", "1. Asynchronous Transfer Mode\\n2. Automatic Teller Machine"},
        {"IO", "I/O", "1. Input/Output\\n2. in and out, the team's way"},
        {"üv", "ÜV", "Überwachungsverein – naïve café, 5 €"},
        {"Ac", "Ac", "actinium"},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCommand(programPath("sdcv") + " --data-dir " + shellWord(folder) +
                                                " -n -j -x -e -0 -1 " + shellWord(c.typed));
        EXPECT_EQ(result.exitCode, 0) << c.typed << ": " << result.output;
        // In the JSON each definition opens with an escaped newline, and numbered meanings are
        // joined by escaped newlines.
        EXPECT_NE(result.output.find("\"dict\": \"Fixture glossary\",\"word\":\"" + c.word + "\",\"definition\":\"\\n" +
                                     c.definition + "\""),
                  std::string::npos)
            << c.typed << ": " << result.output;
    }
}

}  // namespace
}  // namespace termora::exchange
