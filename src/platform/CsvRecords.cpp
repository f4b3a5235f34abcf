/*
 * Reader consumes m_rest, a span that shrinks as each record is taken. next() cuts unquoted fields
 * at the separator and hands quoted ones to takeQuoted, which rewrites them in place. takeLineEnd
 * and skipLine step over line ends and keep m_line counting.
 */
#include "platform/CsvRecords.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace termora::csv {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The line ends in the bytes, CR LF counted once.
int lineEndsIn(std::span<const char> bytes) {
    int ends = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A CR counts only when no LF follows it, so "a\r\nb\rc\n" holds 3 line ends.
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++ends;
    }
    return ends;
}

// Where the quote that closes the field opened by bytes[0] stands, or npos.
std::size_t closingQuote(std::span<const char> bytes) {
    // The search starts past the opening quote. A doubled quote is stepped over as a pair, so it
    // never closes the field.
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        if (bytes[i] != '"') continue;
        if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
            ++i;
        } else {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

bool Reader::next(Record& record) {
    record.fields.clear();
    record.problem.clear();
    if (m_rest.empty()) return false;
    // Set before the fields are read, so a record with a multi-line quoted field carries the line
    // it began on.
    record.line = m_line;
    for (;;) {
        if (m_rest.empty() || m_rest[0] != '"') {
            const auto end =
                std::find_if(m_rest.begin(), m_rest.end(), [this](char c) { return c == m_separator || isLineEnd(c); });
            const auto length = static_cast<std::size_t>(end - m_rest.begin());
            // A separator at the end gives a last empty field, so "a," yields "a" and "".
            record.fields.push_back(m_rest.first(length));
            m_rest = m_rest.subspan(length);
        } else if (!takeQuoted(record)) {
            // The record comes back with its problem set, so the caller sees the fault. Reading
            // has already moved on to the next line.
            return true;
        }
        if (m_rest.empty() || m_rest[0] != m_separator) break;
        m_rest = m_rest.subspan(1);
    }
    takeLineEnd();
    return true;
}

bool Reader::takeQuoted(Record& record) {
    const std::size_t close = closingQuote(m_rest);
    const bool closed = close != std::string_view::npos;
    // Only a separator, a line end or the end of the bytes may follow the closing quote, so
    // "\"a\"b" is a fault.
    if (!closed || (close + 1 < m_rest.size() && m_rest[close + 1] != m_separator && !isLineEnd(m_rest[close + 1]))) {
        // The quote that opened the field is the likely fault: its line is
        // named, and the next line is read afresh.
        record.problem = closed ? "text after the quote that closes a field (a quote inside quotes is doubled: \"\")"
                                : "a quote opens a field and is never closed";
        // An earlier quoted field of this record may have crossed line ends, moving m_line past
        // record.line; the fault lies on m_line's line.
        record.line = m_line;
        skipLine();
        return false;
    }
    char* out = m_rest.data();
    // Writing starts over the opening quote and never overtakes reading, since each "" drops one
    // byte. "\"a\"\"b\"" becomes a"b.
    for (std::size_t i = 1; i < close; ++i) {
        *out++ = m_rest[i];
        if (m_rest[i] == '"') ++i;  // the first of two
    }
    // Line ends inside the field still count, so m_line stays right for the records that follow.
    m_line += lineEndsIn(m_rest.subspan(1, close - 1));
    record.fields.emplace_back(m_rest.data(), static_cast<std::size_t>(out - m_rest.data()));
    m_rest = m_rest.subspan(close + 1);
    return true;
}

void appendField(std::string& text, std::string_view field) {
    // Quoting is decided by the comma only, whatever separator a Reader was given.
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        text.append(field);
        return;
    }
    text += '"';
    for (const char c : field) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

void Reader::skipLine() {
    m_rest = m_rest.subspan(
        static_cast<std::size_t>(std::find_if(m_rest.begin(), m_rest.end(), isLineEnd) - m_rest.begin()));
    takeLineEnd();
}

void Reader::takeLineEnd() {
    if (m_rest.empty() || !isLineEnd(m_rest[0])) return;
    // A CR LF is taken as one line end; a lone CR or LF is taken alone.
    m_rest = m_rest.subspan(m_rest.size() > 1 && m_rest[0] == '\r' && m_rest[1] == '\n' ? 2 : 1);
    ++m_line;
}

}  // namespace termora::csv
