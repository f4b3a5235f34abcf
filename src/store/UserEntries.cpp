#include "store/UserEntries.h"

#include "platform/CsvRecords.h"
#include "platform/DataFile.h"
#include "platform/Windows1252.h"
#include "store/CsvColumns.h"
#include "store/KeyRules.h"
#include "store/Meanings.h"
#include "store/RecordLine.h"
#include "store/TSL.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace termora {
namespace {

// A key longer than this is quoted cut short in a reason.
constexpr std::size_t kQuotedKeyLength = 40;

std::string_view withoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string quotedKey(std::string_view key) {
    std::string shown = cp1252::toUtf8(key.substr(0, kQuotedKeyLength));
    if (key.size() > kQuotedKeyLength) shown += "...";
    return "key \"" + shown + "\"";
}

std::string hexByte(char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    return text;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view viewOf(std::span<char> bytes) { return {bytes.data(), bytes.size()}; }

// Turns a piece of a KEY<TAB>MEANING line from UTF-8 into Windows-1252 in
// place, never longer; why it cannot be, or nothing.
std::optional<std::string> convertUtf8(std::span<char>& piece) {
    if (!isAscii(viewOf(piece))) {
        const cp1252::Conversion converted = cp1252::fromUtf8(viewOf(piece));
        if (converted.invalidUtf8) return "not valid UTF-8 (byte " + hexByte(converted.offending[0]) + ")";
        if (!converted.ok) {
            return "the character \"" + converted.offending + "\" is not in the dictionary's code page (Windows-1252)";
        }
        std::copy(converted.bytes.begin(), converted.bytes.end(), piece.begin());
        piece = piece.first(converted.bytes.size());
    }
    // Only the record lines may hold the placeholder byte, as the export
    // writes it; typed text holds no control character.
    if (viewOf(piece).find(TSL::kApostrophePlaceholder) != std::string_view::npos) {
        return "holds the control character " + hexByte(TSL::kApostrophePlaceholder);
    }
    return std::nullopt;
}

// Why a meaning cannot be stored, or nothing.
std::optional<std::string> meaningProblem(std::string_view meaning) {
    if (meaning.empty()) return "an empty meaning";
    if (auto violation = expansionRuleViolation(meaning)) return violation;
    if (holdsMarker(meaning)) return "a meaning holds a marker \"<n>\" that does not open it";
    return std::nullopt;
}

// The entry of a key and an expansion in Windows-1252, viewing their bytes
// without the blanks around them, or why it cannot be loaded.
ParsedLine entryOf(std::span<char> keyBytes, std::span<char> expansionBytes) {
    // The files hold apostrophes as typed (or, copied from an export, as
    // the placeholder); the dictionary keeps them as the placeholder.
    std::replace(expansionBytes.begin(), expansionBytes.end(), '\'', TSL::kApostrophePlaceholder);
    const std::string_view key = withoutBlanks(viewOf(keyBytes));
    const std::string_view expansion = withoutBlanks(viewOf(expansionBytes));
    if (const auto violation = keyRuleViolation(key)) return {std::nullopt, quotedKey(key) + ": " + *violation};
    if (expansion.empty()) return {std::nullopt, quotedKey(key) + " has no meaning"};
    if (expansion.size() > kMostExpansionLength) {
        return {std::nullopt, quotedKey(key) + ": a meaning of " + std::to_string(expansion.size()) +
                                  " characters, more than the " + std::to_string(kMostExpansionLength) +
                                  " a line may hold"};
    }
    if (!opensWithMarker(expansion)) {
        if (auto problem = meaningProblem(expansion)) return {std::nullopt, std::move(*problem)};
    } else {
        std::vector<std::string_view> meanings;
        appendMeanings(expansion, meanings);
        for (const std::string_view meaning : meanings) {
            if (auto problem = meaningProblem(meaning)) return {std::nullopt, std::move(*problem)};
        }
    }
    return {UserEntry{key, expansion}, {}};
}

// A field's line ends (CR LF, CR or LF) each turned into one blank, in place:
// a meaning is one line.
std::span<char> withLinesJoined(std::span<char> field) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool lineEnd = field[i] == '\r' || field[i] == '\n';
        if (field[i] == '\r' && i + 1 < field.size() && field[i + 1] == '\n') ++i;
        field[out++] = lineEnd ? ' ' : field[i];
    }
    return field.first(out);
}

bool isBlank(std::span<char> field) { return withoutBlanks(viewOf(field)).empty(); }

// The columns a CSV file's first record names, or nothing when it names none.
std::optional<csvcolumns::Columns> csvHeader(const std::vector<std::span<char>>& fields) {
    std::vector<std::string_view> names;
    for (const std::span<char> field : fields) names.push_back(withoutBlanks(viewOf(field)));
    return csvcolumns::named(names);
}

bool isCsvFile(std::string_view file) {
    return file.size() > 4 && lowerAsciiLetters(file.substr(file.size() - 4)) == ".csv";
}

// Why a record's fields do not fit the columns, or nothing.
std::optional<std::string> fieldCountProblem(std::size_t fields, const csvcolumns::Columns& columns) {
    if (columns.fieldCount == 2 && fields != 2) {
        return fields == 1
                   ? "one field, not KEY,MEANING"
                   : std::to_string(fields) + " fields, not KEY,MEANING (a meaning that holds commas is put in quotes)";
    }
    const auto needed = std::size_t(std::max(columns.field[csvcolumns::kKey], columns.field[csvcolumns::kMeaning]));
    if (fields > columns.fieldCount || fields <= needed) {
        return std::to_string(fields) + (fields == 1 ? " field" : " fields") + ", not the " +
               std::to_string(columns.fieldCount) + " columns the first line names";
    }
    return std::nullopt;
}

// The entry of a record that fits the columns: the extras that are not
// empty join the meaning as a new text the entries keep.
ParsedLine csvEntry(UserEntries& into, std::vector<std::span<char>>& fields, const csvcolumns::Columns& columns) {
    const auto field = [&](csvcolumns::Column column) {
        const int at = columns.field[column];
        return at >= 0 && std::size_t(at) < fields.size() ? withLinesJoined(fields[std::size_t(at)])
                                                          : std::span<char>();
    };
    const std::span<char> key = field(csvcolumns::kKey);
    const std::span<char> meaning = field(csvcolumns::kMeaning);
    const auto text = [](std::span<char> bytes) { return withoutBlanks(viewOf(bytes)); };
    const std::string_view domain = text(field(csvcolumns::kDomain));
    const std::string_view note = text(field(csvcolumns::kNote));
    const std::string_view url = text(field(csvcolumns::kUrl));
    if (domain.empty() && note.empty() && url.empty()) return parseKeyAndMeaning(key, meaning);
    csvcolumns::Joined joined = csvcolumns::joined(text(meaning), domain, note, url);
    if (!joined.problem.empty()) return {std::nullopt, std::move(joined.problem)};
    ParsedLine parsed = parseKeyAndMeaning(key, into.texts.emplace_back(std::move(joined.meaning)));
    if (parsed.entry && !domain.empty()) into.domains.push_back({into.entries.size(), domain});
    return parsed;
}

void addCsvRecords(UserEntries& into, const std::string& file, std::span<char> bytes) {
    csv::Reader reader(bytes);
    csv::Record record;
    csvcolumns::Columns columns;  // KEY,MEANING unless the first record names others
    bool first = true;
    while (reader.next(record)) {
        auto& fields = record.fields;
        if (record.problem.empty() && std::all_of(fields.begin(), fields.end(), isBlank)) continue;
        // Spreadsheets end rows with the empty cells of wider ones.
        while (fields.size() > columns.fieldCount && isBlank(fields.back())) fields.pop_back();
        if (std::exchange(first, false) && record.problem.empty()) {
            if (const auto header = csvHeader(fields)) {
                columns = *header;
                continue;
            }
        }
        if (record.problem.empty()) {
            if (auto problem = fieldCountProblem(fields.size(), columns)) record.problem = std::move(*problem);
        }
        ParsedLine parsed = record.problem.empty() ? csvEntry(into, fields, columns)
                                                   : ParsedLine{std::nullopt, std::move(record.problem)};
        if (parsed.entry) {
            into.entries.push_back(*parsed.entry);
        } else {
            into.badLines.push_back({file, record.line, std::move(parsed.problem)});
        }
    }
}

// The length of the line at the start of bytes, and of the break after it.
std::pair<std::size_t, std::size_t> lineAt(std::string_view bytes) {
    const auto end = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
    const auto length = static_cast<std::size_t>(end - bytes.begin());
    if (end == bytes.end()) return {length, 0};
    return {length, bytes.substr(length).starts_with("\r\n") ? 2 : 1};
}

}  // namespace

ParsedLine parseUserLine(std::span<char> line) {
    const std::string_view trimmed = withoutBlanks(viewOf(line));
    line = line.subspan(std::size_t(trimmed.data() - line.data()), trimmed.size());
    const std::string_view text = viewOf(line);
    if (const auto record = parseRecordLine(text)) {
        return entryOf(line.subspan(std::size_t(record->key.data() - text.data()), record->key.size()),
                       line.subspan(std::size_t(record->expansion.data() - text.data()), record->expansion.size()));
    }
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) {
        return {std::nullopt, "neither a record line (S:'KEY';L:'EXPANSION'), nor KEY<TAB>MEANING"};
    }
    if (text.find('\t', tab + 1) != std::string_view::npos) return {std::nullopt, "more than one tab"};
    return parseKeyAndMeaning(line.first(tab), line.subspan(tab + 1));
}

ParsedLine parseKeyAndMeaning(std::span<char> key, std::span<char> meaning) {
    if (auto problem = convertUtf8(key)) return {std::nullopt, std::move(*problem)};
    if (auto problem = convertUtf8(meaning)) return {std::nullopt, std::move(*problem)};
    return entryOf(key, meaning);
}

void addUserFile(UserEntries& into, const std::string& file, std::string bytes) {
    if (bytes.find('\0') != std::string::npos) {
        into.badLines.push_back({file, 0, "not a text file (it holds zero bytes)"});
        return;
    }
    std::string& text = into.texts.emplace_back(std::move(bytes));
    into.files.push_back({into.entries.size(), file});
    std::span<char> rest(text);
    if (datafile::startsWithByteOrderMark(text)) rest = rest.subspan(3);
    // Room for a line per line end, grown by at least doubling: a reserve of
    // just enough for each file would copy every entry again for each of
    // many small files.
    const std::size_t needed =
        into.entries.size() + static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1;
    if (needed > into.entries.capacity()) into.entries.reserve(std::max(needed, 2 * into.entries.capacity()));
    if (isCsvFile(file)) {
        addCsvRecords(into, file, rest);
        return;
    }
    int number = 0;
    while (!rest.empty()) {
        const auto [length, breakLength] = lineAt(viewOf(rest));
        const std::span<char> line = rest.first(length);
        rest = rest.subspan(length + breakLength);
        ++number;
        if (withoutBlanks(viewOf(line)).empty()) continue;
        ParsedLine parsed = parseUserLine(line);
        if (parsed.entry) {
            into.entries.push_back(*parsed.entry);
        } else {
            into.badLines.push_back({file, number, std::move(parsed.problem)});
        }
    }
}

void appendMeanings(std::string_view expansion, std::vector<std::string_view>& meanings) {
    for (const std::string_view piece : splitMeanings(expansion)) meanings.push_back(withoutBlanks(piece));
}

std::vector<std::string> describeBadLines(const std::vector<BadLine>& badLines, std::size_t most) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < badLines.size() && i < most; ++i) {
        const BadLine& bad = badLines[i];
        const std::string place = bad.line > 0 ? ", line " + std::to_string(bad.line) : std::string();
        lines.push_back(bad.file + place + ": " + bad.reason);
    }
    if (badLines.size() > most) {
        const std::size_t more = badLines.size() - most;
        lines.push_back("and " + std::to_string(more) + (more == 1 ? " more line" : " more lines") +
                        " that could not be loaded");
    }
    return lines;
}

}  // namespace termora
