// Comma-separated records as spreadsheets write them: quoting, doubled
// quotes, commas and line ends inside quotes, and faults of quoting that
// spoil one line and leave the rest to be read.

#include "platform/CsvRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace termora {
namespace {

// A record as "LINE: field|field", or "LINE! problem".
std::vector<std::string> recordsOf(std::string bytes) {
    std::vector<std::string> shown;
    csv::Reader reader(bytes);
    csv::Record record;
    while (reader.next(record)) {
        std::string line = std::to_string(record.line);
        if (!record.problem.empty()) {
            shown.push_back(line + "! " + record.problem);
            continue;
        }
        line += ":";
        const char* separator = " ";
        for (const std::span<char> field : record.fields) {
            line.append(separator).append(field.data(), field.size());
            separator = "|";
        }
        shown.push_back(line);
    }
    return shown;
}

const std::string kNeverClosed = "a quote opens a field and is never closed";
const std::string kTextAfter = "text after the quote that closes a field (a quote inside quotes is doubled: \"\")";

TEST(CsvRecords, FieldsAsRfc4180QuotesThem) {
    const struct {
        std::string bytes;
        std::vector<std::string> records;
    } cases[] = {
        {"RAM,Random Access Memory\r\nROM,Read-Only Memory\r\n",
         {"1: RAM|Random Access Memory", "2: ROM|Read-Only Memory"}},
        {"a,b\nc,d", {"1: a|b", "2: c|d"}},    // LF, no line end at the end
        {"a,b\rc,d\r", {"1: a|b", "2: c|d"}},  // old Mac line ends
        {"\"TLA\",\"Three, Letter, Acronym\"\n", {"1: TLA|Three, Letter, Acronym"}},
        {"Q,\"He said \"\"hi\"\"\"\n", {"1: Q|He said \"hi\""}},
        {"\"\"\"\",\"\"\n", {"1: \"|"}},  // a field of one quote, an empty quoted field
        {"ML,\"first\nsecond\"\nNEXT,x\n", {"1: ML|first\nsecond", "3: NEXT|x"}},
        {"ML,\"a\r\nb\r\nc\"\r\nNEXT,x\r\n", {"1: ML|a\r\nb\r\nc", "4: NEXT|x"}},
        {"TV,27\" screen\n", {"1: TV|27\" screen"}},  // a quote inside an unquoted field
        {"a,,b,\n", {"1: a||b|"}},
        {"\n,\n", {"1: ", "2: |"}},
        {"", {}},
        {"x, \"y\"\n", {"1: x| \"y\""}},  // quoted only when the quote comes first
    };
    for (const auto& c : cases) EXPECT_EQ(recordsOf(c.bytes), c.records) << c.bytes;
}

TEST(CsvRecords, AFaultOfQuotingSpoilsItsLineOnly) {
    const struct {
        std::string bytes;
        std::vector<std::string> records;
    } cases[] = {
        {"A,\"never closed\nB,b\nC,c\n", {"1! " + kNeverClosed, "2: B|b", "3: C|c"}},
        {"A,a\nB,\"open\r\nC,c", {"1: A|a", "2! " + kNeverClosed, "3: C|c"}},
        {"A,\"closed\"early\nB,b\n", {"1! " + kTextAfter, "2: B|b"}},
        // The next quote closes the field two lines on, and text follows it:
        // the open quote's line is named, the lines after it are read.
        {"A,\"open\nB,b\nC,\"c\"\n", {"1! " + kTextAfter, "2: B|b", "3: C|c"}},
        // A fault after a field over two lines names the line of its quote.
        {"A,\"x\ny\",\"z\n", {"2! " + kNeverClosed}},
        {"\"", {"1! " + kNeverClosed}},
    };
    for (const auto& c : cases) EXPECT_EQ(recordsOf(c.bytes), c.records) << c.bytes;
}

}  // namespace
}  // namespace termora
