/*
 * Splits an expansion into its meanings at "<number> " markers, which markerAt finds at the start
 * of a text; splitMeanings splits only a text that opens with one, and holdsMarker looks for a
 * looser marker anywhere.
 */
#include "store/Meanings.h"

namespace termora {
namespace {

// Length of the meaning marker at the start of text ("<12> " gives 5), or 0.
std::size_t markerAt(std::string_view text) {
    if (!text.starts_with('<')) return 0;
    std::size_t i = 1;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // i == 1 means no digits were read, so "<> " is no marker.
    if (i == 1 || !text.substr(i).starts_with("> ")) return 0;
    return i + 2;
}

}  // namespace

bool opensWithMarker(std::string_view expansion) { return markerAt(expansion) > 0; }

std::vector<std::string_view> splitMeanings(std::string_view expansion) {
    std::size_t marker = markerAt(expansion);
    if (marker == 0) return {expansion};
    std::vector<std::string_view> meanings;
    std::string_view rest = expansion.substr(marker);
    std::size_t from = 0;
    // A " <" that starts no full marker stays inside the meaning and the search goes on past it:
    // "<1> a <b <2> c" gives "a <b" and "c".
    for (std::size_t blank; (blank = rest.find(" <", from)) != std::string_view::npos;) {
        marker = markerAt(rest.substr(blank + 1));
        if (marker == 0) {
            from = blank + 1;
            continue;
        }
        meanings.push_back(rest.substr(0, blank));
        rest = rest.substr(blank + 1 + marker);
        from = 0;
    }
    meanings.push_back(rest);
    return meanings;
}

bool holdsMarker(std::string_view text) {
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // Unlike markerAt, this needs no blank after ">", so "<3>" at the very end of the text
        // counts.
        if (end > open + 1 && end < text.size() && text[end] == '>') return true;
    }
    return false;
}

}  // namespace termora
