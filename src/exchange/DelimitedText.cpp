/*
 * Writes entries as TSV or CSV tables through one shared walk. tableOf emits the header row, then
 * one row per meaning, checking each entry first and dropping the key's case suffix. Each format
 * supplies only the lambda that joins a row's three fields and ends the row.
 */
#include "exchange/DelimitedText.h"

#include "platform/CsvRecords.h"
#include "store/KeyRules.h"

#include <array>
#include <functional>
#include <string_view>

namespace termora::exchange {
namespace {

using Row = std::array<std::string_view, 3>;

std::string tableOf(const EntrySource& entries, const std::function<void(std::string&, const Row&)>& appendRow) {
    std::string text;
    appendRow(text, {"key", "meaning", "source"});
    entries.forEachEntry([&](const Entry& entry) {
        // Throws before the entry's rows are added when a key, meaning or source holds a control
        // character or is not UTF-8. That is what lets TSV go without quoting.
        checkEntry(entry);
        // The key is repeated on every row of its meanings; an entry with no meanings adds no row.
        const std::string_view key = withoutCaseSuffix(entry.key);
        for (const Meaning& meaning : entry.meanings) appendRow(text, {key, meaning.text, meaning.source});
    });
    return text;
}

}  // namespace

std::string tsvText(const EntrySource& entries) {
    return tableOf(entries, [](std::string& text, const Row& row) {
        text.append(row[0]).append("\t").append(row[1]).append("\t").append(row[2]).append("\n");
    });
}

std::string csvText(const EntrySource& entries) {
    return tableOf(entries, [](std::string& text, const Row& row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i != 0) text += ',';
            csv::appendField(text, row[i]);
        }
        // CR LF, as RFC 4180 asks, where TSV ends rows with LF alone.
        text += "\r\n";
    });
}

}  // namespace termora::exchange
