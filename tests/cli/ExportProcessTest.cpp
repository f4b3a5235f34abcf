// termora-lookup --export as a user runs it: the dictionary it searches,
// with the user's entries, written into a folder and read back by the real
// programs (Debian's dictd serving it to dict, sdcv), as tables (TSV, CSV),
// and refused with the folder's or file's name and the reason.

#include "common/LocalDictd.h"
#include "common/LookupProcess.h"
#include "common/RunCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using termora::testing::CommandResult;
using termora::testing::LocalDictd;
using termora::testing::lookup;
using termora::testing::LookupRun;
using termora::testing::programPath;
using termora::testing::quoted;
using termora::testing::runCommand;
using termora::testing::UserFiles;

// Reads the whole file in binary mode, so CRLF line ends reach the comparison unchanged; a file
// that cannot be opened reads as an empty string.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorts the file names so that comparisons do not depend on the order the directory lists them in;
// a missing folder makes directory_iterator throw.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A team's glossary beside the user's own New.txt: keys with signs, a key
// that joins one of the built-in spellings that differ only in case ("ac
// [2]"), two lines whose keys differ only in case, a meaning the built-in
// entry holds too, meanings beyond ASCII.
class ExportWithUsersEntries : public ::testing::Test {
protected:
    // Both files end their lines with CRLF; the CSV starts with a header row, and its quoted
    // fields hold commas that must not split the meaning.
    void SetUp() override {
        m_files.write("New.txt", "(S:'TCP';L:'Total Cost Plan'),\r\n");
        m_files.write("dictionaries/team.csv",
                      "key,meaning\r\n"
                      "AT&T,\"Team's telephone, the one on the desk\"\r\n"
                      "I/O,Ein-/Ausgabe — Übung\r\n"
                      "ac,acre-foot\r\n"
                      "Qz,Quiz zone\r\n"
                      "QZ,quartz\r\n"
                      "RAM,\"Random Access Memory (RAM, IC)\"\r\n"
                      "ÜV,\"Überwachungsverein – naïve café, 5 €\"\r\n");
    }

    // Runs the export, which succeeds in silence.
    void exportInto(const std::string& arguments, const std::string& folder) const {
        // A fatal assertion here ends only this helper, not the calling test, so a failed export
        // is still reported and the test goes on to its own checks.
        const LookupRun run = lookup("--export " + arguments + " " + quoted(folder));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
    }

    // SetUp writes the user's files here before any lookup run in the test.
    UserFiles m_files;
};

TEST_F(ExportWithUsersEntries, DictdServesTheDictionaryAndTheUsersEntriesAlone) {
    LocalDictd server;
    // Both exports go into the one folder the server serves: the full dictionary as termora and
    // the user's entries alone as termora-own.
    exportInto("dictd", server.folder());
    exportInto("dictd --only-user", server.folder());
    // Both databases must be written before the server starts, since it is started with both
    // names.
    ASSERT_TRUE(server.start({"termora", "termora-own"})) << server.problem();
    // Each case only has to find its text within dict's output; the built-in meanings are too many
    // to match whole.
    const struct {
        std::string arguments;
        std::string shown;  // as dict shows it
    } cases[] = {
        {"-d termora-own 'at&t'",
         "From Termora: own entries [termora-own]:\n\n  AT&T\n     Team's telephone, the one on the desk\n"},
        {"-d termora-own 'I/O'", "  I/O\n     Ein-/Ausgabe — Übung\n"},
        {"-d termora-own qz", "  Qz\n     1. Quiz zone\n     2. quartz\n"},
        {"-d termora-own üv", "  ÜV\n     Überwachungsverein – naïve café, 5 €\n"},
        {"-d termora-own ac", "  ac\n     acre-foot\n"},
        {"-d termora-own tcp", "  TCP\n     Total Cost Plan\n"},
        // The built-in meanings first, the user's numbered on.
        {"-d termora 'AT&T'",
         "  AT&T\n     1. American Telephone and Telegraph, Inc. (company)\n     2. Team's telephone, the one on the "
         "desk\n"},
        {"-d termora tcp", "     1. Transmission Control Protocol"},
        {"-d termora tcp", ". Total Cost Plan\n"},
        {"-d termora ac", "  ac\n     1. "},
        {"-d termora ac", ". acre-foot\n  Ac\n"},
        {"-D", " termora-own Termora: own entries\n"},
        {"-D", " termora     Termora: acronyms and abbreviations ("},
        {"-i termora-own", "Own entries from the files: New.txt, dictionaries/team.csv."},
    };
    // dict must exit 0 for every case, so each listed word must be found in the named database.
    for (const auto& c : cases) {
        const CommandResult result = runCommand(server.dictCommand(c.arguments));
        EXPECT_EQ(result.exitCode, 0) << c.arguments << ": " << result.output;
        EXPECT_NE(result.output.find(c.shown), std::string::npos) << c.arguments << ": " << result.output;
    }
    // The user's entries alone hold no built-in one, and lack none of theirs.
    EXPECT_NE(runCommand(server.dictCommand("-d termora-own asap")).exitCode, 0);
    // RAM is built in too, yet termora-own must still hold the team's meaning of it.
    EXPECT_NE(runCommand(server.dictCommand("-d termora-own ram"))
                  .output.find("  RAM\n     Random Access Memory (RAM, IC)\n"),
              std::string::npos);
}

TEST_F(ExportWithUsersEntries, SdcvReadsTheStardictExport) {
    // The export folder does not exist beforehand, so the export must create it.
    const fs::path folder = fs::path(std::getenv("TMPDIR")) / "stardict";
    exportInto("stardict", folder.string());
    // Exactly these four files: a stale or temporary file left beside them would fail the
    // comparison.
    EXPECT_EQ(namesIn(folder),
              (std::vector<std::string>{"termora.dict.dz", "termora.idx", "termora.ifo", "termora.syn"}));
    // "IO" and "üv" reach "I/O" and "ÜV" through a spelling other than the headword, and "Qz" must
    // also bring QZ's meaning as a second numbered one.
    const struct {
        std::string typed, word, definition;
    } cases[] = {
        {"AT&T", "AT&T",
         "1. American Telephone and Telegraph, Inc. (company)\\n2. Team's telephone, the one on the desk"},
        {"IO", "I/O", "1. Input and output\\n2. input/output (programming)\\n3. Ein-/Ausgabe — Übung"},
        {"üv", "ÜV", "Überwachungsverein – naïve café, 5 €"},
        {"Qz", "Qz", "1. Quiz zone\\n2. quartz"},
    };
    // sdcv runs without prompting, reads only this folder, searches exactly and prints JSON, so
    // line breaks in a definition show as \n and each definition starts with one.
    for (const auto& c : cases) {
        const CommandResult result = runCommand(programPath("sdcv") + " --data-dir " + quoted(folder.string()) +
                                                " -n -j -x -e -0 -1 " + quoted(c.typed));
        EXPECT_EQ(result.exitCode, 0) << c.typed << ": " << result.output;
        EXPECT_NE(result.output.find("\"word\":\"" + c.word + "\",\"definition\":\"\\n" + c.definition),
                  std::string::npos)
            << c.typed << ": " << result.output;
    }
}

TEST_F(ExportWithUsersEntries, TablesNameEachMeaningsSource) {
    const fs::path folder = fs::path(std::getenv("TMPDIR")) / "tables";
    // The user-only CSV keeps CRLF line ends, gives each row its source file relative to the
    // user's folder, and lists QZ's meaning under the spelling Qz.
    exportInto("csv --only-user", folder.string());
    EXPECT_EQ(contentOf(folder / "termora-own.csv"),
              "key,meaning,source\r\n"
              "ac,acre-foot,dictionaries/team.csv\r\n"
              "AT&T,\"Team's telephone, the one on the desk\",dictionaries/team.csv\r\n"
              "I/O,Ein-/Ausgabe — Übung,dictionaries/team.csv\r\n"
              "Qz,Quiz zone,dictionaries/team.csv\r\n"
              "Qz,quartz,dictionaries/team.csv\r\n"
              "RAM,\"Random Access Memory (RAM, IC)\",dictionaries/team.csv\r\n"
              "TCP,Total Cost Plan,New.txt\r\n"
              "ÜV,\"Überwachungsverein – naïve café, 5 €\",dictionaries/team.csv\r\n");

    // Every case writes termora.tsv into the same folder, so each one reads the table its own
    // export just replaced.
    const struct {
        std::string arguments;
        std::string present, absent;  // rows of termora.tsv
    } cases[] = {
        {"tsv", "AT&T\tTeam's telephone, the one on the desk\tdictionaries/team.csv\n", "your entries"},
        {"tsv", "TCP\tTest Coordination Procedure\tbuilt-in\nTCP\tTotal Cost Plan\tNew.txt\n", "\n\n"},
        {"tsv --no-user", "TCP\tTest Coordination Procedure\tbuilt-in\nTCP/IP\t", "team.csv"},
        {"tsv --no-user", "AT&T\tAmerican Telephone and Telegraph, Inc. (company)\tbuilt-in\n", "New.txt"},
    };
    for (const auto& c : cases) {
        exportInto(c.arguments, folder.string());
        const std::string table = contentOf(folder / "termora.tsv");
        // Unlike the CSV, the TSV ends its lines with LF alone.
        EXPECT_TRUE(table.starts_with("key\tmeaning\tsource\n")) << c.arguments;
        EXPECT_NE(table.find(c.present), std::string::npos) << c.arguments << ": " << c.present;
        // The absent texts check that there is no blank line between rows and that --no-user
        // leaves out rows from both user files.
        EXPECT_EQ(table.find(c.absent), std::string::npos) << c.arguments << ": " << c.absent;
    }
}

// Sets up a plain file, a FIFO, a real folder, a link to it and a link to nothing, each a
// different kind of target for the export.
TEST(ExportProcess, AFolderThatCannotTakeTheExportIsNamedWithTheReason) {
    const fs::path tmp = std::getenv("TMPDIR");
    std::ofstream(tmp / "a-file") << "x";
    ::mkfifo((tmp / "a-fifo").c_str(), 0600);
    fs::create_directory(tmp / "real");
    fs::create_directory_symlink(tmp / "real", tmp / "a-link");
    fs::create_directory_symlink(tmp / "gone", tmp / "a-dangling-link");
    const struct {
        std::string arguments;
        int exitCode;
        std::string err;                   // contained in standard error
        std::vector<std::string> written;  // in the folder, when it is one
    } cases[] = {
        // A missing folder is made, with the folders above it; a link to one is followed.
        {"tsv " + quoted((tmp / "new/dic/termora").string()), 0, "", {"termora.tsv"}},
        {"dictd " + quoted((tmp / "a-link").string()), 0, "", {"termora.dict.dz", "termora.index"}},
        {"tsv " + quoted((tmp / "a-file").string()), 2, "\"" + (tmp / "a-file").string() + "\": Not a directory", {}},
        {"tsv " + quoted((tmp / "a-fifo").string()), 2, "\"" + (tmp / "a-fifo").string() + "\": Not a directory", {}},
        {"tsv " + quoted((tmp / "a-file/sub").string()), 2, "a-file/sub\": Not a directory", {}},
        {"tsv " + quoted((tmp / "a-dangling-link").string()), 2, "a-dangling-link\": ", {}},
        {"tsv /proc", 2, "Cannot write \"/proc/termora.tsv\"", {}},
        // Usage errors.
        {"xml " + quoted(tmp.string()), 2, "unknown export format \"xml\" (dictd, stardict, tsv or csv)", {}},
        {"tsv", 2, "--export needs a folder DIR to write into", {}},
        {"tsv a b", 2, "--export writes into one DIR, not also \"b\"", {}},
        {"tsv --no-user --only-user x", 2, "choose one of --no-user and --only-user", {}},
        {"tsv --json x", 2, "--export does not go with --json", {}},
        {"tsv --no-remote x", 2, "--export does not go with --no-remote", {}},
        {"tsv --explain notes.txt x", 2, "--export does not go with --explain", {}},
    };
    for (const auto& c : cases) {
        // Names the arguments in any failure reported inside this iteration.
        SCOPED_TRACE(c.arguments);
        const LookupRun run = lookup("--export " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // Standard output stays empty whether the export succeeds or is refused.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    // Checked after the loop: the nested folder was created with the table alone, and the dictd
    // files went through the link into the real folder.
    EXPECT_EQ(namesIn(tmp / "new/dic/termora"), std::vector<std::string>{"termora.tsv"});
    EXPECT_EQ(namesIn(tmp / "real"), (std::vector<std::string>{"termora.dict.dz", "termora.index"}));
    // --only-user is refused when it is given without --export.
    EXPECT_EQ(lookup("--only-user ram").err, "termora-lookup: --only-user is for --export (see --help)\n");
}

TEST(ExportProcess, LinesThatCannotBeLoadedAreNamedAndLeftOut) {
    const UserFiles files;
    // The second line has no tab, so it cannot be loaded, while the first line still can.
    files.write("dictionaries/mine.tsv", "ZZQX\tZed Queue\nno tab\n");
    const fs::path folder = fs::path(std::getenv("TMPDIR")) / "own";
    const LookupRun run = lookup("--export tsv --only-user " + quoted(folder.string()));
    // The export still exits 0; the bad line is reported on standard error with its full path and
    // line number, and only ZZQX reaches the table.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "termora-lookup: " + files.path("dictionaries/mine.tsv") +
                           ", line 2: neither a record line (S:'KEY';L:'EXPANSION'), nor KEY<TAB>MEANING\n");
    EXPECT_EQ(contentOf(folder / "termora-own.tsv"), "key\tmeaning\tsource\nZZQX\tZed Queue\tdictionaries/mine.tsv\n");
}

// A disk that fills up (the file size limit) leaves the earlier export
// whole under its names, and nothing else.
TEST(ExportProcess, AFullDiskKeepsTheEarlierExport) {
    const fs::path folder = fs::path(std::getenv("TMPDIR")) / "full";
    // The first export runs without a size limit and is kept as the baseline: its file names and
    // the .ifo content.
    ASSERT_EQ(lookup("--export stardict --only-user " + quoted(folder.string())).exitCode, 0);
    const std::vector<std::string> before = namesIn(folder);
    const std::string ifo = contentOf(folder / "termora-own.ifo");
    // Each format is tried in turn into the same folder, and each attempt must leave the baseline
    // untouched.
    for (const char* format : {"stardict", "dictd", "csv"}) {
        // The shell's file size limit applies to the process that exec replaces the shell with, so
        // writes past it fail with "File too large" and the shell returns that process's exit
        // status.
        const CommandResult full = runCommand("ulimit -f 64; exec " + quoted(TERMORA_LOOKUP) + " --export " + format +
                                              " " + quoted(folder.string()));
        EXPECT_EQ(full.exitCode, 2) << format;
        // The message names a file starting with termora. in the folder; the full export writes
        // termora.* files, not the baseline's termora-own.* names.
        EXPECT_NE(full.output.find("termora-lookup: Cannot write \"" + folder.string() + "/termora."),
                  std::string::npos)
            << full.output;
        EXPECT_NE(full.output.find("\": File too large\n"), std::string::npos) << full.output;
    }
    // A single check after all three attempts: no file left by any failed write, and none of the
    // baseline's files missing or changed.
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_EQ(contentOf(folder / "termora-own.ifo"), ifo);
}

}  // namespace
