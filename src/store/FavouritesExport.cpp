/*
 * Writes favourites out either as CSV records with CR LF ends behind a header, or as a Markdown
 * table. In the table each cell is escaped byte by byte, and a favourite's meanings, taken apart,
 * are joined with <br>.
 */
#include "store/FavouritesExport.h"

#include "platform/CsvRecords.h"
#include "store/UserEntries.h"

#include <string_view>

namespace termora::favourites {
namespace {

// The characters that format inline Markdown or end a table cell, and the
// backslash that escapes them; "&" would begin a character reference.
constexpr std::string_view kEscaped = "\\|*_`[]<>&~#!";

void appendMarkdownCell(std::string& text, std::string_view cell) {
    for (const char c : cell) {
        if (c == '\r' || c == '\n') {
            text += ' ';
            continue;
        }
        // Each special byte gets a backslash before it: a|b* becomes a\|b\*.
        if (kEscaped.find(c) != std::string_view::npos) text += '\\';
        text += c;
    }
}

}  // namespace

void appendCsvRecord(std::string& text, const Favourite& favourite) {
    csv::appendField(text, favourite.key);
    text += ',';
    csv::appendField(text, favourite.meanings);
    text += "\r\n";
}

std::string csvText(const std::vector<Favourite>& favourites) {
    std::string text = "key,meaning\r\n";
    for (const Favourite& favourite : favourites) appendCsvRecord(text, favourite);
    return text;
}

std::string markdownText(const std::vector<Favourite>& favourites) {
    std::string text = "| Key | Meanings |\n| --- | --- |\n";
    for (const Favourite& favourite : favourites) {
        text += "| ";
        appendMarkdownCell(text, favourite.key);
        text += " | ";
        std::vector<std::string_view> meanings;
        appendMeanings(favourite.meanings, meanings);
        for (std::size_t i = 0; i < meanings.size(); ++i) {
            // The <br> goes only between meanings, and it is added outside the escaping, so it
            // stays a line break in the cell.
            if (i > 0) text += "<br>";
            appendMarkdownCell(text, meanings[i]);
        }
        text += " |\n";
    }
    return text;
}

}  // namespace termora::favourites
