/*
 * Lays out meanings as text: a number label only when there are several, and wrapping that fills
 * each line up to a width counted by utf8::length, with one indent for the first line and another
 * for the rest.
 */
#include "exchange/ArticleText.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <vector>

namespace termora::exchange {
namespace {

// Splits on spaces only; a run of spaces yields no empty word.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        found.push_back(text.substr(start, end - start));
        pos = end;
    }
    return found;
}

}  // namespace

std::string meaningLabel(std::size_t index, std::size_t count) {
    // A single meaning gets no label; index 0 of 3 gives "1. ".
    return count > 1 ? std::to_string(index + 1) + ". " : std::string();
}

void appendWrapped(std::string& out, std::string_view text, std::string_view firstIndent, std::string_view nextIndent,
                   std::size_t width) {
    std::string_view indent = firstIndent;
    std::size_t used = 0;  // columns on the line, indent included; 0 before its first word
    for (const std::string_view word : words(text)) {
        const std::size_t wordColumns = utf8::length(word);
        // Width 10, used 7 and a 3-column word: 7 + 1 + 3 = 11 breaks the line. A word is moved
        // only when the line already holds one, so a word wider than the width stands alone and
        // overflows.
        if (used != 0 && used + 1 + wordColumns > width) {
            out += '\n';
            indent = nextIndent;
            used = 0;
        }
        if (used == 0) {
            out.append(indent);
            used = utf8::length(indent);
        } else {
            out += ' ';
            ++used;
        }
        out.append(word);
        used += wordColumns;
    }
    // Empty or all-blank text still writes the first indent and a newline, so each call ends
    // exactly one line.
    if (used == 0) out.append(indent);
    out += '\n';
}

}  // namespace termora::exchange
