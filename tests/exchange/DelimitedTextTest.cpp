// The entries as tab- and comma-separated tables: a row per meaning with its
// source, keys without their case suffix, quoting as RFC 4180 asks.

#include "exchange/DelimitedText.h"

#include "exchange/ExportFixture.h"
#include "platform/CsvRecords.h"

#include <gtest/gtest.h>

namespace termora::exchange {
namespace {

using testing::entry;

// Five entries that cover the cases: "AC [1]" and "Ac [2]" carry case suffixes that the tables
// drop, the meaning of TLA holds a comma and quotes and its source holds a comma, and the ÜV entry
// is beyond ASCII. An entry given no source prints as built-in.
const EntryList kEntries({
    entry("AC [1]", {"alternating current"}),
    entry("Ac [2]", {"actinium"}),
    entry("I/O", {"Input/Output"}),
    entry("TLA", {"Three-Letter Acronym, a \"TLA\""}, "dictionaries/team, 2024.csv"),
    entry("ÜV", {"Überwachungsverein – 5 €"}, "New.txt"),
});

// Tabs separate the fields and each line ends in a bare "\n". Nothing is quoted, so the quotes and
// commas of TLA pass through as they are.
TEST(DelimitedText, TabSeparatedRowsPerMeaning) {
    EXPECT_EQ(tsvText(kEntries),
              "key\tmeaning\tsource\n"
              "AC\talternating current\tbuilt-in\n"
              "Ac\tactinium\tbuilt-in\n"
              "I/O\tInput/Output\tbuilt-in\n"
              "TLA\tThree-Letter Acronym, a \"TLA\"\tdictionaries/team, 2024.csv\n"
              "ÜV\tÜberwachungsverein – 5 €\tNew.txt\n");
}

TEST(DelimitedText, CommaSeparatedRowsQuoteCommasAndQuotes) {
    // Lines end in "\r\n". A field that holds a comma or a quote is put in quotes, and each quote
    // inside it is doubled, so the meaning of TLA ends in three quotes: the doubled one and the
    // closing one. ÜV needs no quotes.
    EXPECT_EQ(csvText(kEntries),
              "key,meaning,source\r\n"
              "AC,alternating current,built-in\r\n"
              "Ac,actinium,built-in\r\n"
              "I/O,Input/Output,built-in\r\n"
              "TLA,\"Three-Letter Acronym, a \"\"TLA\"\"\",\"dictionaries/team, 2024.csv\"\r\n"
              "ÜV,Überwachungsverein – 5 €,New.txt\r\n");
}

TEST(DelimitedText, ACsvReaderGetsEveryFieldBack) {
    std::string text = csvText(EntryList(testing::fixtureEntries()));
    // Round trip through the project's own CSV reader. An empty problem means the record parsed
    // cleanly.
    csv::Reader reader(text);
    csv::Record record;
    std::vector<std::string> rows;
    while (reader.next(record)) {
        ASSERT_EQ(record.problem, "");
        std::string row;
        // Brackets mark each field's bounds, so a quoted comma that split a field would show as an
        // extra pair.
        for (const std::span<char> field : record.fields) row += "[" + std::string(field.begin(), field.end()) + "]";
        rows.push_back(row);
    }
    // The header plus the fixture's 14 meaning rows, one per meaning.
    ASSERT_EQ(rows.size(), 15U);
    EXPECT_EQ(rows[0], "[key][meaning][source]");
    EXPECT_EQ(rows[1], "[AC][alternating current][built-in]");
    EXPECT_EQ(rows[12], "[TLA][Three-Letter Acronym, a \"TLA\"][built-in]");
    EXPECT_EQ(rows[11], "[I/O][in and out, the team's way][dictionaries/team.csv]");
}

// Each format keeps its own line end even when it has no rows.
TEST(DelimitedText, AnEmptyDictionaryIsTheHeaderAlone) {
    EXPECT_EQ(tsvText(EntryList({})), "key\tmeaning\tsource\n");
    EXPECT_EQ(csvText(EntryList({})), "key,meaning,source\r\n");
}

}  // namespace
}  // namespace termora::exchange
