#include "exchange/DictdIndex.h"

#include "platform/Utf8.h"
#include "platform/Windows1252.h"

#include <algorithm>

namespace termora::exchange::dictd {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool isBlank(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char32_t lowered(char32_t c) {
    const auto byte = cp1252::fromUnicode(c);
    return byte ? cp1252::toUnicode(cp1252::foldCase(*byte)) : c;
}

}  // namespace

bool isReservedHeadword(std::string_view headword) {
    const std::string form = searchForm(headword);
    return form.starts_with("00-database") || form.starts_with("00database");
}

std::string base64Number(std::uint64_t number) {
    std::string digits;
    do {
        digits += kBase64Digits[number % 64];
        number /= 64;
    } while (number != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string searchForm(std::string_view headword) {
    std::string form;
    bool blankPending = false;
    std::size_t pos = 0;
    while (pos < headword.size()) {
        const std::size_t start = pos;
        const auto c = utf8::decode(headword, pos);
        if (c && isBlank(*c)) {
            blankPending = !form.empty();
            continue;
        }
        if (blankPending) form += ' ';
        blankPending = false;
        if (c) {
            utf8::append(form, lowered(*c));
        } else {
            form.append(headword.substr(start, pos - start));
        }
    }
    return form;
}

std::string indexText(const std::vector<IndexEntry>& entries) {
    struct Line {
        std::string form;
        const IndexEntry* entry;
    };
    std::vector<Line> lines;
    lines.reserve(entries.size());
    for (const IndexEntry& entry : entries) lines.push_back({searchForm(entry.headword), &entry});
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.form < b.form; });
    std::string text;
    for (const Line& line : lines) {
        text += line.form;
        text += '\t';
        text += base64Number(line.entry->offset);
        text += '\t';
        text += base64Number(line.entry->length);
        if (line.form != line.entry->headword && !isReservedHeadword(line.entry->headword)) {
            text += '\t';
            text += line.entry->headword;
        }
        text += '\n';
    }
    return text;
}

}  // namespace termora::exchange::dictd
