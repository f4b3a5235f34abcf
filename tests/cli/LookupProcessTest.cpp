// termora-lookup as a user runs it: argument lists and standard input with
// the output and exit status they give, the real data printed exactly as
// the rules find and show it, and failed writes.

#include <gtest/gtest.h>

#include "base/TermoraConstants.h"
#include "common/AcronymStore.h"
#include "common/LookupProcess.h"
#include "common/ReferenceSearch.h"
#include "store/ShownLines.h"
#include "store/UserFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using termora::testing::lookup;
using termora::testing::quoted;
using termora::testing::LookupRun;
using termora::testing::UserFiles;

TEST(LookupProcess, ArgumentsAndInputGiveTheirOutputAndExitStatus) {
    const std::string ram = lookup("ram").out;
    const std::string asap = lookup("asap").out;
    ASSERT_NE(ram.find("RAM\t<1> Random Access Memory"), std::string::npos);
    ASSERT_NE(asap.find("ASAP\t"), std::string::npos);
    const std::string ramCount = std::to_string(std::count(ram.begin(), ram.end(), '\n')) + "\n";
    const std::string asapCount = std::to_string(std::count(asap.begin(), asap.end(), '\n')) + "\n";
    const struct {
        const char* args;
        std::string input;
        int exitCode;
        std::string out;   // exactly, unless contains is set
        const char* err;   // contained in standard error
        bool contains = false;
        const char* inputFile = nullptr;
    } cases[] = {
        {"ATM", "", 0, "ATM [1]\t<1> Asynchronous Transfer Mode (ATM) <2> Automatic Teller Machine", "", true},
        {"--keys-only atm", "", 0, "ATMARP\n", "", true},
        {"--method related --keys-only sap", "", 0, "ASAP\n", "", true},
        {"--method text --keys-only 'teller machine'", "", 0, "ATM [1]\n", "", true},
        {"--method anagram --keys-only mta", "", 0, "MTA\n", "", true},
        {"--length 3 --keys-only ram", "", 0, "RAM\n", "", true},
        {"--count ram", "", 0, ramCount, ""},
        {"--count qqqqzzzz", "", 1, "0\n", ""},
        {"--json asap", "", 0, "{\"key\": \"ASAP\", \"meanings\": [\"", "", true},
        {"qqqqzzzz", "", 1, "", ""},
        {"''", "", 1, "", ""},
        // Terms from standard input: each answer ends with an empty line,
        // or is the one line of its count; a CR before the LF is dropped and
        // the last line needs no line end.
        {"-", "ram\nqqqq\nasap\n", 0, ram + "\n\n" + asap + "\n", ""},
        {"--count -", "ram\r\nqqqq\n\nasap", 0, ramCount + "0\n0\n" + asapCount, ""},
        {"-- -", "qqqq\n", 1, "\n", ""},
        {"--count -", "", 1, "", ""},
        {"--count -", "ram\n\xff\n\xe6\x97\xa5\nasap\n", 2, ramCount + "0\n0\n" + asapCount,
         "the term on line 2 is not valid UTF-8 (byte 0xFF)"},
        {"--count -", "\xe6\x97\xa5\n", 2, "0\n", "cannot hold the character \"\xe6\x97\xa5\" of the term on line 1"},
        {"-", "", 2, "", "termora-lookup: cannot read the terms: Is a directory", false, "/"},
        // Control characters are no part of a term; a line longer than any
        // term is refused without being kept.
        {"--count -", "ram\n\x02\nasap\n", 2, ramCount + "0\n" + asapCount,
         "the term on line 2 holds a control character (U+0002)"},
        {"--count -", std::string(300, 'a') + "\r\nram\n", 2, "0\n" + ramCount,
         "the term on line 1 is longer than 256 characters"},
        {"--count -", std::string(5'000'000, 'a') + "\nram", 2, "0\n" + ramCount,
         "the term on line 1 is longer than 256 characters"},
        {"--count -", std::string(256, 'a') + "\n", 1, "0\n", ""},
        // Usage errors and terms the dictionary cannot hold.
        {"", "", 2, "", "no TERM given"},
        {"--method fuzzy ram", "", 2, "", "unknown method"},
        {"--length 25 ram", "", 2, "", "--length takes a number"},
        {"--count --json ram", "", 2, "", "choose one of --keys-only, --count and --json"},
        {"'\xe6\x97\xa5'", "", 2, "", "cannot hold the character"},
        {"\"$(printf 'ram\\377')\"", "", 2, "", "TERM is not valid UTF-8 (byte 0xFF)"},
        {"\"$(printf '\\303(')\"", "", 2, "", "TERM is not valid UTF-8 (byte 0xC3)"},
        {"\"$(printf 'a\\033[2J')\"", "", 2, "", "TERM holds a control character (U+001B)"},
        {"\"$(printf '\\002')\"", "", 2, "", "TERM holds a control character (U+0002)"},
        {"--method text \"$(printf 'ab\\tc')\"", "", 2, "", "TERM holds a control character (U+0009)"},
        // What would steer the terminal is shown escaped.
        {"a \"$(printf '\\033[2J')\"", "", 2, "", "more than one TERM given: \"\\x1b[2J\""},
        {"--help", "", 0, "usage: termora-lookup", "", true},
        {"--version", "", 0, std::string("termora-lookup (Termora) ") + termora::constants::kVersion + "\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const LookupRun run = lookup(c.args, c.input, c.inputFile);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.contains) {
            EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out.substr(0, 300);
        } else {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    }
}

// A term as people write it finds its entry, and what was searched instead
// is said on standard error; a miss names the nearest keys there.
TEST(LookupProcess, ForgivesPluralsDotsAndPunctuationAndSuggestsOnAMiss) {
    const struct {
        const char* args;
        std::string input;
        int exitCode;
        const char* outStart;  // the output begins with it
        const char* err;       // standard error, exactly
    } cases[] = {
        {"--no-user ATMs", "", 0, "ATM [1]\t<1> Asynchronous Transfer Mode",
         "termora-lookup: Showing results for ATM and ATMs\n"},
        {"--no-user \"API's\"", "", 0, "API\t", "termora-lookup: Showing results for API\n"},
        {"--no-user A.S.A.P.", "", 0, "ASAP\t", "termora-lookup: Showing results for ASAP\n"},
        {"--no-user '\"RAM\",'", "", 0, "RAM\t", "termora-lookup: Showing results for RAM\n"},
        // A key written in capitals stays that key, and what is found as
        // typed gets no note.
        {"--no-user --keys-only ATMS", "", 0, "ATMS\n", ""},
        {"--no-user --keys-only ram", "", 0, "RAM\n", ""},
        // The method and the filters hold for what is searched instead.
        {"--no-user --length 3 --keys-only ATMs", "", 0, "ATM [1]\n", "termora-lookup: Showing results for ATM\n"},
        {"--no-user ASAPP", "", 1, "",
         "termora-lookup: no entry for ASAPP; did you mean: ASAP, ASPP, ASP, SAP, SPP, ASA, SIPP, AAP, AARP, SAPI\n"},
        {"--no-user --count ASAPP", "", 1, "0\n", "termora-lookup: no entry for ASAPP; did you mean: ASAP, "},
        {"--no-user qqqqzzzz", "", 1, "", ""},
        // Terms from standard input alike, each message with its term.
        {"--no-user --keys-only -", "ATMs\nASAPP\nA.S.A.P.\n", 0, "ATM [1]\n",
         "termora-lookup: Showing results for ATM and ATMs\n"
         "termora-lookup: no entry for ASAPP; did you mean: ASAP, ASPP, ASP, SAP, SPP, ASA, SIPP, AAP, AARP, SAPI\n"
         "termora-lookup: Showing results for ASAP\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const LookupRun run = lookup(c.args, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_TRUE(run.out.starts_with(c.outStart)) << run.out.substr(0, 300);
        if (std::string_view(c.err).ends_with('\n') || *c.err == '\0') {
            EXPECT_EQ(run.err, c.err);
        } else {
            EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
        }
    }
}

// With --json the note is a field of each hit's object and the suggestions
// an object of their own, as a JSON reader reads them.
TEST(LookupProcess, JsonCarriesTheNoteAndTheSuggestions) {
    const auto objects = [](const std::string& out) {
        std::vector<QJsonObject> parsed;
        for (const QByteArray& line : QByteArray::fromStdString(out).split('\n')) {
            if (line.isEmpty()) continue;
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(line, &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
            parsed.push_back(document.object());
        }
        return parsed;
    };

    LookupRun run = lookup("--no-user --json ATMs");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<QJsonObject> found = objects(run.out);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front()["key"].toString(), "ATM [1]");
    for (const QJsonObject& hit : found) {
        EXPECT_EQ(hit["note"].toString(), "Showing results for ATM and ATMs");
        EXPECT_TRUE(hit["meanings"].isArray());
    }
    EXPECT_FALSE(objects(lookup("--no-user --json asap").out).front().contains("note"));

    run = lookup("--no-user --json ASAPP");
    EXPECT_EQ(run.exitCode, 1);
    found = objects(run.out);
    ASSERT_EQ(found.size(), 1U);
    const QJsonArray suggestions = found.front()["suggestions"].toArray();
    ASSERT_EQ(suggestions.size(), 10);
    EXPECT_EQ(suggestions.first().toString(), "ASAP");
    EXPECT_EQ(lookup("--no-user --json qqqqzzzz").out, "");
}

// The whole output for the real data, byte for byte, against the rules
// applied record by record and each text converted on its own.
TEST(LookupProcess, PrintsTheDictionaryAsTheRulesFindIt) {
    using termora::SearchMethod;
    const auto& store = termora::AcronymStore::builtIn();
    const struct {
        const char* args;
        const char* term;
        SearchMethod method;
        bool same;
    } cases[] = {
        {"--method text", "e", SearchMethod::ContainingText, true},
        {"--method text", "memory", SearchMethod::ContainingText, true},
        {"--method text", "don't", SearchMethod::ContainingText, true},
        {"--method related", "a", SearchMethod::Related, true},
        {"--method related", "network", SearchMethod::Related, true},
        {"", "ram", SearchMethod::Exact, true},
        {"", "27041995", SearchMethod::Exact, true},
        {"--method anagram", "computerdata", SearchMethod::Anagram, true},
        {"--method anagram --any-length", "computerdata", SearchMethod::Anagram, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " " + c.term);
        std::string expected;
        for (const termora::TSL* hit : termora::reference::sorted(termora::reference::search(store, c.term, c.method, c.same), c.term)) {
            expected += termora::shownText(hit->S) + "\t" + termora::shownText(hit->L) + "\n";
        }
        const LookupRun run = lookup(std::string(c.args) + " " + quoted(c.term));
        EXPECT_EQ(run.exitCode, expected.empty() ? 1 : 0);
        EXPECT_TRUE(run.out == expected) << run.out.size() << " bytes printed, " << expected.size() << " expected";
    }
}

// Runs termora-lookup with standard output set up by the caller in the child
// (SIGPIPE as a shell leaves it: ending the process); returns the exit code
// and what it wrote to standard error.
LookupRun lookupWithOutput(const std::function<void()>& prepareOutput) {
    int errors[2];
    if (::pipe(errors) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errors[1], STDERR_FILENO);
        ::close(errors[0]);
        ::close(errors[1]);
        std::signal(SIGPIPE, SIG_DFL);
        prepareOutput();
        ::execl(TERMORA_LOOKUP, TERMORA_LOOKUP, "--method", "related", "a", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(errors[1]);
    LookupRun result;
    char buffer[512];
    for (ssize_t got; (got = ::read(errors[0], buffer, sizeof buffer)) > 0;) result.err.append(buffer, std::size_t(got));
    ::close(errors[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Results that cannot be written are an error, exit code 2, as the manual
// page says: also into a pipe whose reader ended (| head -1), which needs no
// message.
TEST(LookupProcess, AFailedWriteOfTheResultsIsAnError) {
    const struct {
        const char* what;
        std::function<void()> prepareOutput;
        const char* reason;
    } cases[] = {
        {"full disk", [] { ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO); }, "No space left on device"},
        {"closed output", [] { ::close(STDOUT_FILENO); }, "Bad file descriptor"},
        {"closed pipe",
         [] {
             int pipe[2];
             if (::pipe(pipe) != 0) ::_exit(126);
             ::close(pipe[0]);
             ::dup2(pipe[1], STDOUT_FILENO);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = lookupWithOutput(c.prepareOutput);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.reason ? std::string("termora-lookup: cannot write the results: ") + c.reason + "\n" : "");
    }
}

// Waits until the user's files have settled, so that a cache is made of them.
void waitUntilSettled(const UserFiles& files) {
    while (!termora::userfiles::survey(files.path("")).settled()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(LookupProcess, TheUsersEntriesAreSearchedUnlessLeftOut) {
    const UserFiles files;
    files.write("New.txt", "(S:'ram';L:'Rapid Access Mine'),\r\n(S:'TOOLONGTOBEAKEYATALL';L:'x'),\r\n");
    files.write("dictionaries/mine.tsv", "ZZQX\tZed's Queue\nZZQX\tZed Again\nno tab\n");
    std::string manyBad;
    for (int i = 0; i < 25; ++i) manyBad += "bad\n";
    files.write("dictionaries/worse.tsv", manyBad);
    const std::string told = "termora-lookup: " + files.path("New.txt") + ", line 2: key \"TOOLONGTOBEAKEYATALL\": "
                             "key has more than 19 characters after stripping\n"
                             "termora-lookup: " + files.path("dictionaries/mine.tsv") + ", line 3: neither a record "
                             "line (S:'KEY';L:'EXPANSION'), nor KEY<TAB>MEANING\n";

    const LookupRun ram = lookup("ram");
    EXPECT_EQ(ram.exitCode, 0);
    EXPECT_NE(ram.out.find("RAM\t<1> Random Access Memory (RAM, IC) <2> "), std::string::npos) << ram.out;
    EXPECT_NE(ram.out.find(" <6> Rate Adaptive Mode (DSL) <7> Rapid Access Mine\n"), std::string::npos) << ram.out;
    EXPECT_EQ(std::count(ram.out.begin(), ram.out.end(), '\n'), std::count(ram.out.begin(), ram.out.end(), '\t'));
    EXPECT_TRUE(ram.err.starts_with(told)) << ram.err;
    EXPECT_EQ(std::count(ram.err.begin(), ram.err.end(), '\n'), 21);  // twenty lines and the rest counted
    EXPECT_TRUE(ram.err.ends_with("termora-lookup: and 7 more lines that could not be loaded\n")) << ram.err;

    const struct {
        const char* args;
        std::string input;
        int exitCode;
        std::string out;
    } cases[] = {
        {"zzqx", "", 0, "ZZQX\t<1> Zed's Queue <2> Zed Again\n"},
        {"--json --method related zq", "", 0, "{\"key\": \"ZZQX\", \"meanings\": [\"Zed's Queue\", \"Zed Again\"]}\n"},
        {"--method text --keys-only 'access mine'", "", 0, "RAM\n"},
        {"--method anagram --keys-only --length 4 xqzz", "", 0, "ZZQX\n"},
        {"--count -", "zzqx\nqqqq\nzzq\n", 0, "1\n0\n1\n"},
        {"qqqq", "", 1, ""},
        {"--no-user zzqx", "", 1, ""},
        {"--no-user --method text --count 'access mine'", "", 1, "0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const LookupRun run = lookup(c.args, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.out, c.out);
        // Told once per process, and not at all when the files are left out.
        EXPECT_EQ(run.err, std::string(c.args).starts_with("--no-user") ? "" : ram.err);
    }
}

// The first process makes the cache of the user's entries in the private
// cache folder, the next one reads it instead of the files; a changed file
// is read again and the cache made anew.
TEST(LookupProcess, TheUsersEntriesAreKeptInACache) {
    const UserFiles files;
    files.write("dictionaries/team.csv", "key,meaning\nZZQX,\"Zed, Queue\"\n");
    const fs::path folder = fs::path(std::getenv("XDG_CACHE_HOME")) / "termora";
    const fs::path cache = folder / "user-entries.cache";
    const auto inode = [](const fs::path& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    waitUntilSettled(files);
    EXPECT_EQ(lookup("zzqx").out, "ZZQX\tZed, Queue\n");
    ASSERT_TRUE(fs::is_regular_file(cache));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(cache).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const auto made = inode(cache);
    EXPECT_EQ(lookup("zzqx").out, "ZZQX\tZed, Queue\n");
    EXPECT_EQ(inode(cache), made);  // read, not made again

    files.write("dictionaries/team.csv", "ZZQX,Zed Quiz\n");
    waitUntilSettled(files);
    EXPECT_EQ(lookup("zzqx").out, "ZZQX\tZed Quiz\n");
    EXPECT_NE(inode(cache), made);
    fs::remove_all(folder);
}

// termora-lookup answering two terms from standard input, its cache cut to
// nothing between them: the two answers, then the exit status.
std::vector<std::string> answersAroundACut(const fs::path& cache, const char* firstTerm, const char* secondTerm) {
    int terms[2];
    int answers[2];
    if (::pipe(terms) != 0 || ::pipe(answers) != 0) return {"(no pipe)"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(terms[0], STDIN_FILENO);
        ::dup2(answers[1], STDOUT_FILENO);
        for (const int fd : {terms[0], terms[1], answers[0], answers[1]}) ::close(fd);
        ::execl(TERMORA_LOOKUP, TERMORA_LOOKUP, "-", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(terms[0]);
    ::close(answers[1]);
    // Until the answer's empty line, or the end.
    const auto readAnswer = [&] {
        std::string out;
        char buffer[4096];
        while (!out.ends_with("\n\n")) {
            const ssize_t got = ::read(answers[0], buffer, sizeof buffer);
            if (got <= 0) break;
            out.append(buffer, std::size_t(got));
        }
        return out;
    };
    std::vector<std::string> outcome;
    const auto ask = [&](const char* term) {
        const std::string line = std::string(term) + "\n";
        if (::write(terms[1], line.data(), line.size()) != ssize_t(line.size())) outcome.push_back("(not asked)");
        outcome.push_back(readAnswer());
    };
    ask(firstTerm);
    fs::resize_file(cache, 0);
    ask(secondTerm);
    ::close(terms[1]);
    ::close(answers[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.push_back(WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status)) : "killed");
    return outcome;
}

// Cleaning tools cut caches to nothing in place. termora-lookup answering
// terms from standard input goes on when its cache is cut between two terms,
// the second reading parts of it that the first did not: from the bytes it
// kept, or, when another process keeps the cache open for writing (so that
// they cannot be kept), from the files. The next process makes the cache anew.
TEST(LookupProcess, ACacheCutShortUnderALookupCostsNoAnswer) {
    const UserFiles files;
    std::string lines;
    for (int i = 0; i < 6000; ++i) {
        lines += (i % 2 == 0 ? "AAQ" : "ZZQ") + std::to_string(i) + "\tMeaning number " + std::to_string(i) + "\n";
    }
    files.write("dictionaries/many.tsv", lines);
    waitUntilSettled(files);
    const std::string first = lookup("aaq10").out;
    const std::string second = lookup("zzq5999").out;
    ASSERT_EQ(second, "ZZQ5999\tMeaning number 5999\n");
    const fs::path cache = fs::path(std::getenv("XDG_CACHE_HOME")) / "termora/user-entries.cache";
    for (const bool keptOpenForWriting : {false, true}) {
        SCOPED_TRACE(keptOpenForWriting ? "kept open for writing" : "");
        ASSERT_EQ(lookup("zzq5999").out, second);  // the cache made again
        ASSERT_GT(fs::file_size(cache), 0u);
        const int writer = keptOpenForWriting ? ::open(cache.c_str(), O_WRONLY | O_CLOEXEC) : -1;
        EXPECT_EQ(answersAroundACut(cache, "aaq10", "zzq5999"),
                  (std::vector<std::string>{first + "\n", second + "\n", "exit 0"}));
        if (writer >= 0) ::close(writer);
    }
}

TEST(LookupProcess, LengthFilterKeepsOnlyThatLength) {
    const auto run = lookup("--length 3 --keys-only ram");
    EXPECT_EQ(run.out.find("RAMDAC"), std::string::npos);
}

}  // namespace
