#pragma once
// Comma-separated values as RFC 4180 writes them and spreadsheets export
// them, or values separated by another character (the tabs of the
// contributor and more-software lists): records end at a line end (CR LF,
// LF or a lone CR) outside quotes, fields at the separator. A field that
// begins with a double quote runs to the quote that closes it and may hold
// separators, line ends and doubled quotes (""), each of which stands for
// one; a quote inside a field that does not begin with one is an ordinary
// character. Pure rules: the bytes come from the caller.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace termora::csv {

struct Record {
    // The line the record begins on (the first is 1), or for a record that
    // cannot be read the line of the fault.
    int line = 0;
    // The fields, their quotes taken out; they view the bytes given.
    std::vector<std::span<char>> fields;
    // Why the record cannot be read (its fields are then of no use), or empty.
    std::string problem;
};

// Reads the records of some bytes one after another. A quoted field's
// text is written over its own bytes without its quotes (it never grows).
// After a fault of quoting, reading goes on at the next line: a quote
// never closed spoils its own line only.
class Reader {
public:
    explicit Reader(std::span<char> bytes, char separator = ',') : m_rest(bytes), m_separator(separator) {}

    // The next record; false when there is none left.
    bool next(Record& record);
    // The bytes not read yet: a record's own bytes, line end included, lie
    // between where they begin before next() and where they begin after it.
    std::span<char> rest() const { return m_rest; }

private:
    // Takes the quoted field at the start of m_rest; false on a fault.
    bool takeQuoted(Record& record);
    // Drops what is left of the current line, and its line end.
    void skipLine();
    // Drops the line end at the start of m_rest, if any.
    void takeLineEnd();

    std::span<char> m_rest;
    char m_separator;
    int m_line = 1;
};

// Appends a field as RFC 4180 writes it: in double quotes, a quote inside
// doubled, when it holds a comma, a double quote or a line end; else as it is.
void appendField(std::string& text, std::string_view field);

}  // namespace termora::csv
