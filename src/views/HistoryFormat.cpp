/*
 * Turns history entries into the file's text and back. historyText writes the format's first line,
 * then one line per entry: the time, the method's name and the escaped term, separated by tabs.
 * readHistoryText splits the text at line feeds and hands each line to readLine, which keeps an
 * entry only when the time, the method name, the unescaped term and isKeptTerm all accept it.
 * kMethodNames serves both directions of the method name, and parseIsoTime accepts a time only
 * when isoTime turns its result back into the same text.
 */
#include "views/HistoryFormat.h"

#include "platform/Utf8.h"
#include "search/LookupTerm.h"

#include <array>
#include <charconv>
#include <ctime>
#include <utility>

namespace termora::history {
namespace {

// The one table that both methodName and methodNamed read, so the name written for a method is the
// one read back; no name holds a tab, so each fits in its field.
constexpr std::array<std::pair<SearchMethod, std::string_view>, 4> kMethodNames{{
    {SearchMethod::Exact, "Exact"},
    {SearchMethod::Related, "Related"},
    {SearchMethod::ContainingText, "Containing Text"},
    {SearchMethod::Anagram, "Anagram"},
}};

// Every tab, line feed and carriage return becomes two characters, so the only raw tabs and line
// feeds in a written line are the separators. The backslash is doubled so that a term holding a
// backslash followed by "t" is written "\\t" and is not read back as a tab.
std::string escaped(std::string_view term) {
    std::string text;
    text.reserve(term.size());
    for (const char c : term) {
        switch (c) {
            case '\\': text += "\\\\"; break;
            case '\t': text += "\\t"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            default: text += c;
        }
    }
    return text;
}

// Reverses escaped. A raw carriage return is refused because escaped never writes one, so a line
// ending in "\r\n" is left out. A backslash at the end, or one before any character but \, t, n or
// r, also gives nothing.
std::optional<std::string> unescaped(std::string_view text) {
    std::string term;
    term.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') return std::nullopt;
        if (text[i] != '\\') {
            term += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': term += '\\'; break;
            case 't': term += '\t'; break;
            case 'n': term += '\n'; break;
            case 'r': term += '\r'; break;
            default: return std::nullopt;
        }
    }
    return term;
}

// The number written with exactly the given digits at text[from].
std::optional<int> digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    const char* first = text.data() + from;
    for (std::size_t i = 0; i < count; ++i) {
        // Every character is checked first because from_chars would stop early at a non-digit or
        // take a leading '-'. The caller must keep from + count within text; counts of at most 4
        // keep the value within int.
        if (first[i] < '0' || first[i] > '9') return std::nullopt;
    }
    std::from_chars(first, first + count, value);
    return value;
}

// Splits at the first two tabs; everything after the second tab is the term. For example,
// "2026-12-13T22:35:23Z\tExact\tfoo" gives that time, Exact and "foo", and a line with one tab
// gives nothing.
std::optional<HistoryEntry> readLine(std::string_view line) {
    const std::size_t firstTab = line.find('\t');
    // Without a first tab, the second search is skipped: npos + 1 wraps to 0 and would search the
    // line from its start.
    const std::size_t secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
    if (secondTab == std::string_view::npos) return std::nullopt;
    const std::optional<std::int64_t> time = parseIsoTime(line.substr(0, firstTab));
    const std::optional<SearchMethod> method = methodNamed(line.substr(firstTab + 1, secondTab - firstTab - 1));
    std::optional<std::string> term = unescaped(line.substr(secondTab + 1));
    // Reading applies the same term rule as addSearch, so an empty or overlong term in the file is
    // dropped like a damaged line.
    if (!time || !method || !term || !isKeptTerm(*term)) return std::nullopt;
    return HistoryEntry{*time, *method, std::move(*term)};
}

}  // namespace

std::string_view methodName(SearchMethod method) {
    for (const auto& [known, name] : kMethodNames) {
        if (known == method) return name;
    }
    // A method missing from the table is written as the first name, "Exact".
    return kMethodNames.front().second;
}

std::optional<SearchMethod> methodNamed(std::string_view name) {
    for (const auto& [method, known] : kMethodNames) {
        if (known == name) return method;
    }
    return std::nullopt;
}

// Formats in UTC through gmtime_r; for example, 0 gives "1970-01-01T00:00:00Z".
std::string isoTime(std::int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text.data(), length);
}

// Each '0' in the shape marks a slot that digitsAt checks; every other character must match
// exactly. A space in place of the 'T' fails at index 10.
std::optional<std::int64_t> parseIsoTime(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
    }
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0.
    parts.tm_year = *year - 1900;
    parts.tm_mon = *month - 1;
    parts.tm_mday = *day;
    parts.tm_hour = *hour;
    parts.tm_min = *minute;
    parts.tm_sec = *second;
    // For example, "2026-02-30T00:00:00Z" comes out as 2 March, whose text differs, so it is
    // refused below.
    const std::int64_t time = ::timegm(&parts);
    // timegm carries a day or an hour out of range into the next one; only a
    // text that reads back the same was a real time.
    if (isoTime(time) != text) return std::nullopt;
    return time;
}

// The empty check comes first; the length check runs only on text that is valid UTF-8.
bool isKeptTerm(std::string_view term) {
    return !term.empty() && utf8::isValid(term) && utf8::length(term) <= kMaxTermLength;
}

std::string historyText(std::span<const HistoryEntry> entries) {
    std::string text(kFirstLine);
    text += '\n';
    for (const HistoryEntry& entry : entries) {
        text += isoTime(entry.time);
        text += '\t';
        text += methodName(entry.method);
        text += '\t';
        text += escaped(entry.term);
        text += '\n';
    }
    return text;
}

// A text without any line feed, even one that is the first line alone, gives none. Empty lines
// fail readLine and are skipped, and a last line without a line feed is still read.
std::vector<HistoryEntry> readHistoryText(std::string_view text) {
    std::vector<HistoryEntry> entries;
    std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos || text.substr(0, lineEnd) != kFirstLine) return entries;
    while (lineEnd != std::string_view::npos && lineEnd + 1 < text.size()) {
        const std::size_t from = lineEnd + 1;
        lineEnd = text.find('\n', from);
        // When no line feed remains, npos as the length takes the rest of the text.
        const std::string_view line = text.substr(from, lineEnd == std::string_view::npos ? lineEnd : lineEnd - from);
        if (std::optional<HistoryEntry> entry = readLine(line)) entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace termora::history
