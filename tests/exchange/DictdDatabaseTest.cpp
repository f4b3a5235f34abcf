// The dictd database: the index's numbers, search forms and order as dictd
// searches them, one headword for spellings that differ only in case, the
// articles' layout and the entries about the database.

#include "exchange/DictdDatabase.h"
#include "exchange/DictdIndex.h"
#include "exchange/ExportError.h"

#include "exchange/ExportFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace termora::exchange {
namespace {

using testing::entry;
using testing::fixtureEntries;

// The info text has two lines, to show that the info article keeps its line break.
const DictionaryDescription kDescription{"Fixture glossary", "https://glossary.example/", "Line one\nLine two"};

// The index's lines split at their tabs.
std::vector<std::vector<std::string>> indexLines(const std::string& index) {
    // getline drops each line's "\n", and a line becomes the fields between its tabs.
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(index);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) columns.push_back(field);
        lines.push_back(columns);
    }
    return lines;
}

// The inverse of base64Number: most significant digit first, each digit worth 64 times the next.
// "Di9h" is D=3, i=34, 9=61, h=33, which gives 3*262144 + 34*4096 + 61*64 + 33 = 929633.
std::uint64_t decodedNumber(const std::string& digits) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::uint64_t value = 0;
    for (const char c : digits) value = value * 64 + alphabet.find(c);
    return value;
}

// Each headword's article, found through the index as dictd finds it.
std::map<std::string, std::string> articlesByForm(const DictdDatabase& database) {
    // Column 0 is the search form and columns 1 and 2 are the article's offset and length in the
    // dict text. A form listed twice keeps the later article.
    std::map<std::string, std::string> articles;
    for (const auto& columns : indexLines(database.index)) {
        articles[columns.at(0)] = database.dict.substr(decodedNumber(columns.at(1)), decodedNumber(columns.at(2)));
    }
    return articles;
}

TEST(DictdIndex, NumbersInBase64Digits) {
    // Zero is "A" and there are no leading zeros: 64 is 1*64+0 = "BA", 4095 is 63*64+63 = "//",
    // and 4096 is "BAA".
    const std::pair<std::uint64_t, std::string> cases[] = {
        {0, "A"},  {1, "B"},   {25, "Z"},    {26, "a"},     {61, "9"},
        {63, "/"}, {64, "BA"}, {4095, "//"}, {4096, "BAA"}, {929633, "Di9h"},
    };
    for (const auto& [number, digits] : cases) EXPECT_EQ(dictd::base64Number(number), digits) << number;
}

TEST(DictdIndex, SearchFormsLowerAsDictdLowersAQuery) {
    const std::pair<std::string, std::string> cases[] = {
        {"AT&T", "at&t"},     {"I/O", "i/o"}, {"ÜV", "üv"}, {"ŠŒŽŸ", "šœžÿ"},  // Windows-1252's capitals beyond Latin-1
        {"ÀÞ×ß", "àþ×ß"},                                                      // no letter or no capital: unchanged
        {"  A   B  ", "a b"},                                                  // blanks trimmed, runs made one
        {"Ω", "Ω"},                                                            // beyond Windows-1252: as it is
        {"A\xffZ", "a\xffz"},                                                  // a byte that is no UTF-8 stays
    };
    for (const auto& [headword, form] : cases) EXPECT_EQ(dictd::searchForm(headword), form) << headword;
}

TEST(DictdIndex, LinesInTheByteOrderOfTheirSearchForms) {
    // Each triple is a headword, an offset and a length. The offsets 31 and 32 come out as f and
    // g, and 47 and 1 as v and B.
    const std::string index = dictd::indexText({
        {"zeta", 0, 1},
        {"ÜV", 1, 2},
        {"AT&T", 3, 4},
        {"ATM", 7, 8},
        {"at", 15, 16},
        {"00-database-short", 31, 32},
        {"A B", 47, 1},
    });
    // '&' before 'm', ' ' before 't', 'z' before the bytes of 'ü'; a special
    // entry never carries its headword.
    EXPECT_EQ(index,
              "00-database-short\tf\tg\n"
              "a b\tv\tB\tA B\n"
              "at\tP\tQ\n"
              "at&t\tD\tE\tAT&T\n"
              "atm\tH\tI\tATM\n"
              "zeta\tA\tB\n"
              "üv\tB\tC\tÜV\n");
}

TEST(DictdDatabase, SpellingsThatDifferInCaseShareOneHeadwordAndArticle) {
    const DictdDatabase database = makeDictdDatabase(EntryList(fixtureEntries()), kDescription);
    const auto lines = indexLines(database.index);
    std::vector<std::string> ac;
    // Gathers the columns of every line whose form is "ac". Exactly four columns means one line
    // that carries the first spelling, AC.
    for (const auto& columns : lines) {
        if (columns.at(0) == "ac") ac.insert(ac.end(), columns.begin(), columns.end());
    }
    ASSERT_EQ(ac.size(), 4U) << database.index;
    EXPECT_EQ(ac[3], "AC");
    // The one article lists each spelling under its own heading. Meanings are numbered only when a
    // spelling has more than one, so AC is numbered and Ac and ac are not.
    EXPECT_EQ(articlesByForm(database).at("ac"),
              "AC\n"
              "   1. alternating current\n"
              "   2. Access Control\n"
              "Ac\n"
              "   actinium\n"
              "ac\n"
              "   acre\n");
}

TEST(DictdDatabase, ArticlesNumberTheirMeaningsAndWrapAtSeventyTwoColumns) {
    std::vector<std::string> twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back("meaning " + std::to_string(i));
    // The first meaning is too long for one line, which shows the wrap. The twelve meanings show
    // the number widths, and ÜV shows text beyond ASCII.
    const auto articles = articlesByForm(makeDictdDatabase(
        EntryList({entry("WYSIWYG", {"What You See Is What You Get: the document on the screen looks as it will "
                                     "when it is printed, page for page and line for line"}),
                   entry("TWELVE", twelve), entry("ÜV", {"Überwachungsverein – naïve café", "€"})}),
        kDescription));
    EXPECT_EQ(articles.at("wysiwyg"),
              "WYSIWYG\n"
              "   What You See Is What You Get: the document on the screen looks as it\n"
              "   will when it is printed, page for page and line for line\n");
    // Numbers are right-aligned to the width of "12.", so single digits get one more space: "
    // 1." against "   10.".
    EXPECT_TRUE(articles.at("twelve").starts_with("TWELVE\n    1. meaning 1\n    2. meaning 2\n"))
        << articles.at("twelve");
    EXPECT_NE(articles.at("twelve").find("\n   10. meaning 10\n"), std::string::npos);
    EXPECT_EQ(articles.at("üv"), "ÜV\n   1. Überwachungsverein – naïve café\n   2. €\n");
}

TEST(DictdDatabase, EntriesAboutTheDatabaseForShowDbAndShowInfo) {
    const auto articles = articlesByForm(makeDictdDatabase(EntryList(fixtureEntries()), kDescription));
    // The short name sits under its headword, indented five spaces. The info and URL articles are
    // the bare texts, and utf8 and allchars are empty articles that only mark the database.
    EXPECT_EQ(articles.at("00-database-short"), "00-database-short\n     Fixture glossary\n");
    EXPECT_EQ(articles.at("00-database-info"), "Line one\nLine two\n");
    EXPECT_EQ(articles.at("00-database-url"), "https://glossary.example/\n");
    EXPECT_EQ(articles.at("00-database-utf8"), "\n");
    EXPECT_EQ(articles.at("00-database-allchars"), "\n");
    // Every character of the search forms once, in byte order.
    EXPECT_EQ(articles.at("00-database-alphabet"), "&/acegilmopstvwyzü\n");
}

TEST(DictdDatabase, AKeyDictdWouldTakeForAnEntryAboutTheDatabaseIsLeftOut) {
    // Both keys that would collide with an entry about the database are dropped, including one
    // that differs from 00-database-info in case and hyphens. The description's article stays.
    const DictdDatabase database =
        makeDictdDatabase(EntryList({entry("00-database-short", {"hijacked"}), entry("00DATABASEINFO", {"hijacked"}),
                                     entry("OK", {"ok"})}),
                          kDescription);
    EXPECT_EQ(database.dict.find("hijacked"), std::string::npos);
    EXPECT_EQ(articlesByForm(database).at("00-database-short"), "00-database-short\n     Fixture glossary\n");
}

TEST(DictdDatabase, TextsNoFormatCanHoldAreRefused) {
    // The cases are a tab in a key, a newline in a meaning, a byte that is not UTF-8, an empty
    // key, and a short name of two lines. The messages show a control character as "?" and the
    // stray byte as é.
    const struct {
        std::vector<Entry> entries;
        DictionaryDescription description;
        std::string message;
    } cases[] = {
        {{entry("A\tB", {"x"})}, kDescription, "The entry \"A?B\" holds a control character and cannot be exported"},
        {{entry("AB", {"one\ntwo"})},
         kDescription,
         "The entry \"AB\" holds a control character and cannot be exported"},
        {{entry("A\xe9", {"x"})}, kDescription, "The entry \"Aé\" is not UTF-8 and cannot be exported"},
        {{entry("", {"x"})}, kDescription, "An entry without a key cannot be exported"},
        {{}, {"two\nlines", "", ""}, "The dictionary's short name is not one line of text and cannot be exported"},
    };
    // Each case must throw ExportError; a return is a failure. An exception of another type would
    // escape the test.
    for (const auto& c : cases) {
        try {
            makeDictdDatabase(EntryList(c.entries), c.description);
            ADD_FAILURE() << c.message;
        } catch (const ExportError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace termora::exchange
