// termora-lookup --explain as a user runs it: a text's glossary from the
// built-in dictionary and the user's entries in every format, from a file,
// standard input or a document the reader reads; files it must refuse
// without hanging; the options that do not go with it.

#include <gtest/gtest.h>

#include "common/HangGuard.h"
#include "common/LookupProcess.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using termora::testing::lookup;
using termora::testing::LookupRun;
using termora::testing::quoted;
using termora::testing::UserFiles;

// A definition (DAC, used again later), a key of the built-in dictionary
// the user adds a meaning to (RAM), a key of the user's own (ZZQX) and one
// that no dictionary holds (XREF).
const std::string kText = TERMORA_CLI_FIXTURES "/explain.txt";

// Each test of this fixture starts with the user's dictionary holding two tab-separated entries:
// ZZQX, a key only the user has, and RAM, a built-in key given a second meaning. The expected
// glossaries below rest on these two lines.
class WithTheUsersEntries : public ::testing::Test {
protected:
    WithTheUsersEntries() { m_files.write("dictionaries/mine.tsv", "ZZQX\tZed's Queue\nRAM\tRapid Access Mine\n"); }

private:
    // Holds the user's files for as long as the test runs; the constructor writes the entries
    // through it before the test body starts.
    UserFiles m_files;
};

TEST_F(WithTheUsersEntries, TheGlossaryOfAFileInEveryFormat) {
    const LookupRun text = lookup("--explain " + quoted(kText));
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.err, "");
    // The text glossary is one line per key in alphabetical order: the key, its meaning, where the
    // meaning came from, and every line:column where it occurs. DAC occurs twice, at 1:56 and
    // 3:32. XREF has an empty meaning and names its nearest keys instead. RAM shows the built-in
    // meaning in this format.
    EXPECT_EQ(text.out,
              "DAC\tDiscretionary Access Control\tdefined in the text, line 1\t1:56 3:32\n"
              "RAM\tRandom Access Memory (RAM, IC)\tdictionary\t2:21\n"
              "XREF\t\tnot found (nearest: REF, XRF)\t3:3\n"
              "ZZQX\tZed's Queue\tyour entries\t2:34\n");

    // Each format once, by a line only it writes (their syntax is read back
    // by parsers in tests/explain/check_formats.py).
    const struct {
        // The name passed to --format; json appears in two rows, so it runs twice.
        const char* format;
        // A fragment that only this format writes, looked for anywhere in the output rather than
        // compared whole.
        const char* line;
    } formats[] = {
        {"text", "RAM\tRandom Access Memory (RAM, IC)\tdictionary\t2:21\n"},
        {"json", "\"suggestions\": [\"REF\", \"XRF\"]"},
        {"json", "{\"text\": \"Rapid Access Mine\", \"origin\": \"your entries\""},
        {"csv", "XREF,,\"not found (nearest: REF, XRF)\",3:3\r\n"},
        {"markdown", "| ZZQX | Zed's Queue | your entries | 2:34 |\n"},
        {"latex-acronym", "\\acro{DAC}[DAC]{Discretionary Access Control}\n"},
        {"latex-acro", "\\DeclareAcronym{ZZQX}{short = {ZZQX}, long = {Zed's Queue}}\n"},
        {"latex-glossaries", "\\newacronym{RAM}{RAM}{Random Access Memory (RAM, IC)}\n"},
        {"bib2gls", "@abbreviation{DAC,\n  short = {DAC},\n  long = {Discretionary Access Control}\n}\n"},
        {"markdown-abbr", "*[ZZQX]: Zed's Queue\n"},
        {"pandoc-acro", "  \"DAC\":\n    short: \"DAC\"\n    long: \"Discretionary Access Control\"\n"},
        {"vale", "DAC\nRAM\nZZQX\n"},
        {"definitions", "DAC\tDiscretionary Access Control\t1\n"},
    };
    // Each row is a separate run of the program, so a failing format is reported under its own
    // trace.
    for (const auto& f : formats) {
        SCOPED_TRACE(f.format);
        const LookupRun run = lookup(std::string("--format ") + f.format + " --explain " + quoted(kText));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(f.line), std::string::npos) << run.out;
    }

    // Without the user's entries: the built-in meanings alone.
    const LookupRun builtIn = lookup("--no-user --format json --explain " + quoted(kText));
    // With --no-user, no entry may come from the user's file at all.
    EXPECT_EQ(builtIn.out.find("your entries"), std::string::npos) << builtIn.out;
    // ZZQX then has no meaning and is reported as not found.
    EXPECT_NE(builtIn.out.find("{\"shortForm\": \"ZZQX\", \"meaning\": \"\", \"from\": \"not found\""),
              std::string::npos)
        << builtIn.out;
}

// The input is piped to standard input when the arguments name "-" as the file.
TEST(ExplainProcess, StandardInputAndDocuments) {
    const struct {
        std::string args;
        std::string input;
        int exitCode;
        std::string out;
    } cases[] = {
        {"--explain - --format vale", "The CPU (Central Processing Unit) waits.\n", 0, "CPU\n"},
        // No abbreviation: nothing found, as for a look-up.
        {"--explain -", "nothing to explain here\n", 1, ""},
        {"--format json --explain -", "", 1, "{\"entries\": [\n]}\n"},
        // Read by the document reader, found beside the program.
        {"--format definitions --explain " + quoted(TERMORA_EXPLAIN_FIXTURES "/sample.pdf"), "", 0,
         "PDF\tPortable Document Format\t1\n"},
    };
    // Standard error must stay empty even when nothing is found and the exit code is 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const LookupRun run = lookup(c.args, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
    // The file on standard input: the same glossary.
    EXPECT_EQ(lookup("--explain -", "", kText.c_str()).out, lookup("--explain " + quoted(kText)).out);
}

TEST(ExplainProcess, FilesItCannotReadAreNamedWithTheReason) {
    // Opening the fifo for reading would block until a writer appears; the guard keeps such a hang
    // from stalling the whole run.
    const termora::testing::HangGuard guard;
    const fs::path dir = fs::temp_directory_path() / "explain-refused";
    fs::create_directories(dir);
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string binary = (dir / "binary").string();
    // The literal is split after the first escape because a hex escape goes on through hex digits,
    // and E is one. The explicit length of 12 keeps the embedded NUL bytes, which would otherwise
    // end the string. 4000 NULs follow the header.
    std::ofstream(binary, std::ios::binary) << std::string(
                                                   "\x7f"
                                                   "ELF\x02\x01\x01\0\0\0\0",
                                                   12)
                                            << std::string(4000, '\0');
    const std::string missing = (dir / "missing.txt").string();
    // The link dangles, so it must be reported exactly like the missing file, but under the link's
    // own path.
    fs::create_symlink(missing, dir / "link");
    const struct {
        std::string file;
        std::string reason;
    } cases[] = {
        {missing, "cannot be opened: No such file or directory"},
        {(dir / "link").string(), "cannot be opened: No such file or directory"},
        {dir.string(), "is a folder"},
        {fifo, "is no regular file (a fifo, a device or a socket), so it is not read"},
        {binary, "is a binary file, not a text or a document Termora reads"},
    };
    // Every refusal ends with exit code 2 and nothing on standard output. Standard error holds one
    // line that names the file as it was given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const LookupRun run = lookup("--explain " + quoted(c.file));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "termora-lookup: " + c.file + ": " + c.reason + "\n");
    }
    // Another user's file (root reads every file: the case needs a user).
    if (::geteuid() != 0) {
        const std::string closed = (dir / "closed.txt").string();
        std::ofstream(closed) << "RAM\n";
        // The file has no permission bits left, so even its owner cannot open it.
        fs::permissions(closed, fs::perms::none);
        EXPECT_EQ(lookup("--explain " + quoted(closed)).err,
                  "termora-lookup: " + closed + ": cannot be opened: Permission denied\n");
    }
    // A glossary that cannot be written.
    const LookupRun full = lookup("--explain " + quoted(kText) + " > /dev/full");
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_EQ(full.err, "termora-lookup: cannot write the results: No space left on device\n");
    fs::remove_all(dir);
}

// --format is refused without --explain in both its spellings, "--format json" and
// "--format=vale".
TEST(ExplainProcess, OptionsThatDoNotGoWithItAreUsageErrors) {
    const std::string file = quoted(kText);
    const struct {
        std::string args;
        std::string error;
    } cases[] = {
        {"--explain", "--explain needs a value"},
        {"--explain ''", "--explain needs a FILE (- for standard input)"},
        {"--explain " + file + " ram", "--explain reads FILE alone, not TERM \"ram\""},
        {"--explain " + file + " -", "--explain reads FILE alone, not TERM \"-\""},
        {"--explain - " + file, "--explain reads FILE alone, not TERM \"" + kText + "\""},
        {"--explain " + file + " --count", "--explain does not go with --count"},
        {"--json --explain " + file, "--explain does not go with --json"},
        {"--explain " + file + " --keys-only", "--explain does not go with --keys-only"},
        {"--explain " + file + " --method related", "--explain does not go with --method"},
        {"--explain " + file + " --length 3", "--explain does not go with --length"},
        {"--any-length --explain " + file, "--explain does not go with --any-length"},
        {"--explain " + file + " --format yaml",
         "unknown format \"yaml\" (text, json, csv, markdown, latex-acronym, latex-acro, latex-glossaries, bib2gls, "
         "markdown-abbr, pandoc-acro, vale, definitions)"},
        {"--format json ram", "--format is for --explain"},
        {"--format=vale -", "--format is for --explain"},
    };
    // Every usage error exits with 2 and prints the message with "(see --help)" appended. With "-
    // FILE", the file is taken as a stray TERM.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const LookupRun run = lookup(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "termora-lookup: " + c.error + " (see --help)\n");
    }
}

}  // namespace
