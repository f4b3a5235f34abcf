// The search history's rules: the file's lines, how searches enter the
// history, Back and Forward, the recent terms, and the file on disk among
// things that are not it.

#include "views/HistoryFile.h"
#include "views/HistoryFormat.h"
#include "views/HistoryLog.h"
#include "views/SearchHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace termora::history;
using termora::SearchMethod;

namespace {

constexpr std::int64_t kNoon = 1'781'265'600;  // 2026-06-12T12:00:00Z

// Builds an entry with defaults so most cases name only the term; every default entry shares kNoon
// and Exact, so two defaults with the same term compare equal.
HistoryEntry entry(std::string term, SearchMethod method = SearchMethod::Exact, std::int64_t time = kNoon) {
    return HistoryEntry{time, method, std::move(term)};
}

// Prepends kFirstLine and a line feed, the header that readHistoryText needs before it reads any
// search line; AnotherFormatGivesNothing shows that text without it gives nothing.
std::string withFirstLine(const std::string& lines) { return std::string(kFirstLine) + "\n" + lines; }

// Reduces entries to their terms, so cases compare only order and spelling, ignoring times and
// methods, and a failure prints readable strings.
std::vector<std::string> terms(const std::vector<HistoryEntry>& entries) {
    std::vector<std::string> result;
    for (const HistoryEntry& e : entries) result.push_back(e.term);
    return result;
}

}  // namespace

// Checks both directions of the time format. isoTime writes UTC ending in Z. parseIsoTime rejects
// a date that does not exist, hour 24, a space in place of T, a missing Z, an offset, a non-digit,
// empty text and a leading minus.
TEST(HistoryFormat, TimesReadBackOnlyWhenTheyAreRealTimes) {
    EXPECT_EQ(isoTime(kNoon), "2026-06-12T12:00:00Z");
    EXPECT_EQ(isoTime(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(parseIsoTime("2026-06-12T12:00:00Z"), kNoon);
    // 2024 is a leap year, so February 29 parses, while February 30 below is refused.
    EXPECT_EQ(parseIsoTime("2024-02-29T23:59:59Z"), 1'709'251'199);
    for (const char* text :
         {"2026-02-30T12:00:00Z", "2026-06-12T24:00:00Z", "2026-13-01T00:00:00Z", "2026-06-12 12:00:00Z",
          "2026-06-12T12:00:00", "2026-06-12T12:00:00+01:00", "2026-0a-12T12:00:00Z", "", "-026-06-12T12:00:00Z"}) {
        EXPECT_EQ(parseIsoTime(text), std::nullopt) << text;
    }
}

// A round trip: historyText then readHistoryText must give equal entries even for terms with tabs,
// line feeds, carriage returns, backslashes, non-ASCII UTF-8, and 256 bytes, which the
// damaged-lines cases show is the longest term accepted.
TEST(HistoryFormat, EntriesReadBackAsWritten) {
    const std::vector<HistoryEntry> entries{
        entry("ASAP"),
        entry("ram", SearchMethod::Related, kNoon + 1),
        entry("Random Access", SearchMethod::ContainingText, kNoon + 2),
        entry("tam", SearchMethod::Anagram, kNoon + 3),
        entry("a\tb\nc\rd\\e \\t", SearchMethod::Exact, kNoon + 4),  // what escapes, and a written "\t"
        entry("\xc3\x89tat", SearchMethod::Exact, kNoon + 5),
        entry(std::string(256, 'x')),
    };
    const std::string text = historyText(entries);
    EXPECT_EQ(readHistoryText(text), entries);
    // One line a search, whatever its term holds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::ptrdiff_t(entries.size() + 1));
    // The first search follows the header as its time, method name and term, joined by tabs.
    EXPECT_TRUE(text.starts_with(withFirstLine("2026-06-12T12:00:00Z\tExact\tASAP\n")));
}

// Each damaged line sits between two good ones, so the test proves a bad line is skipped alone and
// reading goes on after it rather than stopping.
TEST(HistoryFormat, DamagedLinesAreLeftOutAndTheRestRead) {
    struct Case {
        const char* what;
        std::string line;
    };
    const std::vector<Case> cases{
        {"no term", "2026-06-12T12:00:00Z\tExact"},
        {"an empty term", "2026-06-12T12:00:00Z\tExact\t"},
        {"no tabs", "2026-06-12T12:00:00Z Exact ASAP"},
        {"a time that does not exist", "2026-02-30T12:00:00Z\tExact\tASAP"},
        {"a method of no name", "2026-06-12T12:00:00Z\tFuzzy\tASAP"},
        {"a method in other letters", "2026-06-12T12:00:00Z\texact\tASAP"},
        {"an unknown escape", "2026-06-12T12:00:00Z\tExact\tA\\xB"},
        {"a backslash at the end", "2026-06-12T12:00:00Z\tExact\tASAP\\"},
        {"a carriage return", "2026-06-12T12:00:00Z\tExact\tASAP\r"},
        {"no UTF-8", "2026-06-12T12:00:00Z\tExact\t\xc9tat"},
        {"a term too long", "2026-06-12T12:00:00Z\tExact\t" + std::string(257, 'x')},
        {"a blank line", ""},
    };
    for (const Case& c : cases) {
        const std::string text =
            withFirstLine("2026-06-12T12:00:00Z\tExact\tRAM\n" + c.line + "\n2026-06-12T12:00:01Z\tRelated\tROM\n");
        EXPECT_EQ(terms(readHistoryText(text)), (std::vector<std::string>{"RAM", "ROM"})) << c.what;
    }
    // The last line may lack its line feed (a file cut short).
    EXPECT_EQ(terms(readHistoryText(withFirstLine("2026-06-12T12:00:00Z\tExact\tRAM"))),
              std::vector<std::string>{"RAM"});
}

TEST(HistoryFormat, AnotherFormatGivesNothing) {
    const std::string line = "2026-06-12T12:00:00Z\tExact\tRAM\n";
    // The binary case passes its length, 9, so the null bytes inside it stay in the string; the
    // other cases are a bare search line, a header with another number, a byte-order mark before
    // the header, and the header alone.
    for (const std::string& text :
         {std::string(), line, std::string("Termora search history 2\n") + line, "\xef\xbb\xbf" + withFirstLine(line),
          std::string("\x7f"
                      "ELF\x02\x01\x01\0\0",
                      9),
          std::string(kFirstLine)}) {
        EXPECT_TRUE(readHistoryText(text).empty()) << text;
    }
}

// Each case starts from Exact entries at kNoon, adds one search and compares terms. While typing,
// a term that extends or shortens the last one merges into the longer term; otherwise both stay. A
// repeat is not duplicated, while another method or letter case is kept. Empty, over-long and
// non-UTF-8 terms are refused.
TEST(HistoryLog, SearchesEnterAsAPersonMadeThem) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        HistoryEntry added;
        bool whileTyping;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases{
        {"a new term", {"RAM"}, entry("ROM"), false, {"RAM", "ROM"}},
        {"the same term again", {"RAM"}, entry("RAM"), false, {"RAM"}},
        {"a longer term searched", {"RA"}, entry("RAM"), false, {"RA", "RAM"}},
        {"a longer term typed", {"RA"}, entry("RAM"), true, {"RAM"}},
        {"a letter deleted while typing", {"RAM"}, entry("RA"), true, {"RAM"}},
        {"a shorter term searched", {"RAM"}, entry("RA"), false, {"RAM", "RA"}},
        {"another method", {"RAM"}, entry("RAM", SearchMethod::Related), true, {"RAM", "RAM"}},
        {"the term typed in other letters", {"ram"}, entry("RAM"), true, {"ram", "RAM"}},
        {"an empty term", {"RAM"}, entry(""), false, {"RAM"}},
        {"a term too long", {"RAM"}, entry(std::string(257, 'x')), false, {"RAM"}},
        {"not UTF-8", {"RAM"}, entry("\xc9tat"), false, {"RAM"}},
        {"the first", {}, entry("RAM"), true, {"RAM"}},
    };
    for (const Case& c : cases) {
        std::vector<HistoryEntry> entries;
        for (const std::string& term : c.before) entries.push_back(entry(term));
        addSearch(entries, c.added, c.whileTyping);
        EXPECT_EQ(terms(entries), c.after) << c.what;
    }
}

// Searching the last term again keeps one entry but gives it the later time, and addSearch returns
// true for this case.
TEST(HistoryLog, TheSameSearchAgainTakesTheNewTime) {
    std::vector<HistoryEntry> entries{entry("RAM")};
    EXPECT_TRUE(addSearch(entries, entry("RAM", SearchMethod::Exact, kNoon + 60), false));
    EXPECT_EQ(entries, std::vector<HistoryEntry>{entry("RAM", SearchMethod::Exact, kNoon + 60)});
}

// Adding kMaxEntries + 5 distinct terms leaves exactly kMaxEntries: T0 to T4 are dropped, so the
// front is T5 and the back is the last added.
TEST(HistoryLog, TheOldestGoBeyondTheBound) {
    std::vector<HistoryEntry> entries;
    for (std::size_t i = 0; i < kMaxEntries + 5; ++i) addSearch(entries, entry("T" + std::to_string(i)), false);
    ASSERT_EQ(entries.size(), kMaxEntries);
    EXPECT_EQ(entries.front().term, "T5");
    EXPECT_EQ(entries.back().term, "T" + std::to_string(kMaxEntries + 4));
}

// An empty BackForward gives null both ways. Adding ASAP after one step back from TAM discards
// TAM, so ROM is then followed by ASAP.
TEST(BackForward, MovesThroughTheSearchesAndANewOneDropsThoseAhead) {
    BackForward moves;
    EXPECT_EQ(moves.back(), nullptr);
    EXPECT_EQ(moves.forward(), nullptr);
    for (const char* term : {"RAM", "ROM", "TAM"}) moves.add(entry(term), false);
    EXPECT_FALSE(moves.canGoForward());
    EXPECT_EQ(moves.back()->term, "ROM");
    EXPECT_EQ(moves.back()->term, "RAM");
    EXPECT_EQ(moves.back(), nullptr);  // at the first, it stays there
    EXPECT_EQ(moves.forward()->term, "ROM");
    moves.add(entry("ASAP"), false);
    EXPECT_FALSE(moves.canGoForward());
    EXPECT_EQ(moves.back()->term, "ROM");
    EXPECT_EQ(moves.back()->term, "RAM");
    EXPECT_EQ(moves.forward()->term, "ROM");
    EXPECT_EQ(moves.forward()->term, "ASAP");
    EXPECT_EQ(moves.forward(), nullptr);
}

// Oldest first, the entries read backwards as rom, ÉTAT, état, RAM, ROM, ram; each term keeps only
// its newest spelling, whatever its method, and letter case folds non-ASCII letters too, so état
// joins ÉTAT.
TEST(RecentTerms, MostRecentFirstEachOnceInAnyLetterCase) {
    const std::vector<HistoryEntry> entries{
        entry("ram"),         entry("ROM"),         entry("RAM", SearchMethod::Related),
        entry("\xc3\xa9tat"), entry("\xc3\x89TAT"), entry("rom")};
    EXPECT_EQ(termora::recentTerms(entries), (QStringList{"rom", "\u00c9TAT", "RAM"}));
}

// Each test starts from an empty folder under TMPDIR: SetUp removes the folder's parent, state,
// and creates the folder again, so nothing from an earlier case remains.
class HistoryFileTest : public ::testing::Test {
protected:
    std::filesystem::path m_folder = std::filesystem::path(std::getenv("TMPDIR")) / "state" / "termora";
    std::string m_path = (m_folder / "history").string();
    const std::vector<HistoryEntry> m_entries{entry("RAM"), entry("ROM", SearchMethod::Related)};

    void SetUp() override {
        std::filesystem::remove_all(m_folder.parent_path());
        std::filesystem::create_directories(m_folder);
    }
    // The temporary stream is destroyed at the end of the statement, which closes it, so the bytes
    // are on disk before the next step.
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

// The folder is removed first, so writeHistoryFile must create it. Success is nullopt, the folder
// must be 0700 and the file 0600, and removing a file already gone also succeeds.
TEST_F(HistoryFileTest, WrittenIntoAPrivateFolderAndReadBack) {
    std::filesystem::remove_all(m_folder);
    EXPECT_EQ(writeHistoryFile(m_path, m_entries), std::nullopt);
    EXPECT_EQ(readHistoryFile(m_path), m_entries);
    struct stat info {};
    ASSERT_EQ(::stat(m_folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(m_path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(removeHistoryFile(m_path), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(m_path));
    EXPECT_EQ(removeHistoryFile(m_path), std::nullopt);  // already gone
    EXPECT_TRUE(readHistoryFile(m_path).empty());
}

// Each case puts something other than a private regular file at the path. Reading must give
// nothing, writing must replace it with a real file holding only TAM, and the path must no longer
// be a link. other lies in TMPDIR itself, outside the state folder SetUp removes, so it survives
// every case.
TEST_F(HistoryFileTest, WhatIsNotOurFileIsReadAsNothingAndReplacedWithoutBeingFollowed) {
    const std::string other = (m_folder.parent_path().parent_path() / "other-history").string();
    const std::string ours = historyText(m_entries);
    struct Case {
        const char* what;
        std::function<void()> put;
    };
    // The comma operator chains both steps of a case inside one lambda.
    const std::vector<Case> cases{
        {"a link to a history", [&] { write(other, ours), std::filesystem::create_symlink(other, m_path); }},
        {"a fifo", [&] { ASSERT_EQ(::mkfifo(m_path.c_str(), 0600), 0); }},
        {"a file others may write", [&] { write(m_path, ours), ::chmod(m_path.c_str(), 0622); }},
        {"a file too long", [&] { write(m_path, ours + std::string(kMaxFileBytes, '\n')); }},
    };
    for (const Case& c : cases) {
        // The fixture runs SetUp once per test, so it is called again to give each case a fresh
        // folder.
        SetUp();
        c.put();
        EXPECT_TRUE(readHistoryFile(m_path).empty()) << c.what;
        EXPECT_EQ(writeHistoryFile(m_path, std::vector<HistoryEntry>{entry("TAM")}), std::nullopt) << c.what;
        EXPECT_EQ(terms(readHistoryFile(m_path)), std::vector<std::string>{"TAM"}) << c.what;
        EXPECT_FALSE(std::filesystem::is_symlink(m_path)) << c.what;
    }
    // The file a link pointed to was left as it was.
    std::ifstream kept(other, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), ours);
}

// Handing the file to another user and group id needs root, so the test is skipped otherwise; the
// file's content is a valid history, so only its owner keeps it from being read.
TEST_F(HistoryFileTest, AnotherUsersFileIsNotRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    write(m_path, historyText(m_entries));
    ASSERT_EQ(::chown(m_path.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(readHistoryFile(m_path).empty());
}

// The folder is replaced by a link to a sibling folder. Writing must fail with this message and
// leave the target empty, proving nothing was written through the link.
TEST_F(HistoryFileTest, AFolderThatIsALinkIsNotWrittenInto) {
    const std::filesystem::path elsewhere = m_folder.parent_path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directory_symlink(elsewhere, m_folder);
    EXPECT_EQ(writeHistoryFile(m_path, m_entries), std::optional<std::string>("Its folder is a link"));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}
