/*
 * Writes dictd index lines. searchForm lowers letters and folds blanks, and base64Number encodes
 * offsets and lengths. isReservedHeadword spots the metadata names. indexText sorts the lines
 * stably by search form before formatting them.
 */
#include "exchange/DictdIndex.h"

#include "exchange/LetterCase.h"

#include <algorithm>

namespace termora::exchange::dictd {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// What the C library's iswspace takes for a blank among the characters of
// Windows-1252: the ASCII ones (the others are control characters, which
// keys never hold).
constexpr std::string_view kBlanks = " \t\n\v\f\r";

}  // namespace

std::string base64Number(std::uint64_t number) {
    std::string digits;
    // The do/while makes 0 give "A". Digits come out least significant first, hence the reverse:
    // 65 = 1×64 + 1 gives "BB".
    do {
        digits += kBase64Digits[number % 64];
        number /= 64;
    } while (number != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string searchForm(std::string_view headword) {
    std::string form;
    std::size_t pos = 0;
    while (pos < headword.size()) {
        const std::size_t word = headword.find_first_not_of(kBlanks, pos);
        if (word == std::string_view::npos) break;
        // A space is added only between words. Leading blanks add nothing while form is empty, and
        // trailing ones end the loop at npos, so "  A \t B " gives "a b".
        if (word != pos && !form.empty()) form += ' ';
        pos = std::min(headword.find_first_of(kBlanks, word), headword.size());
        form += lowerLetters(headword.substr(word, pos - word));
    }
    return form;
}

bool isReservedHeadword(std::string_view headword) {
    const std::string form = searchForm(headword);
    // Tested on the search form, so "00-Database-Info" and " 00DATABASEINFO" count as reserved
    // too.
    return form.starts_with("00-database") || form.starts_with("00database");
}

std::string indexText(const std::vector<IndexEntry>& entries) {
    struct Line {
        std::string form;
        const IndexEntry* entry;
    };
    std::vector<Line> lines;
    lines.reserve(entries.size());
    for (const IndexEntry& entry : entries) lines.push_back({searchForm(entry.headword), &entry});
    // std::string's < compares char by char as unsigned bytes, giving byte order; stable_sort
    // keeps entries of equal search form in their given order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.form < b.form; });
    std::string text;
    for (const Line& line : lines) {
        text += line.form;
        text += '\t';
        text += base64Number(line.entry->offset);
        text += '\t';
        text += base64Number(line.entry->length);
        // The headword column is added only when lowering or blank folding changed the text, and
        // never for the 00-database entries.
        if (line.form != line.entry->headword && !isReservedHeadword(line.entry->headword)) {
            text += '\t';
            text += line.entry->headword;
        }
        text += '\n';
    }
    return text;
}

}  // namespace termora::exchange::dictd
