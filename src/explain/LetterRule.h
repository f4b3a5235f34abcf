#pragma once
// The rule that accepts a long form for a short form: the short form's
// letters and digits are found in the long form in order, the first of
// them at the start of the long form's first word (Schwartz and Hearst's
// rule for abbreviation definitions), and the long form has no more words
// than a window that grows with the short form. Where several long forms
// would do, the one with most letters at word starts is taken, then the
// shortest. A digit 2 or 4 may stand for the word "to"/"two" or
// "for"/"four" (P2P, B2B).

#include <cstddef>
#include <optional>
#include <string_view>

namespace termora::explain {

// How many words a long form may have for a short form of that many
// letters and digits: min(n + 5, 2n).
std::size_t wordWindow(std::size_t shortFormLength);

// Where a long form lies in a phrase: [begin, end) in bytes.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// A long form that ends where the phrase ends ("... Access Control" before
// "(DAC)"), within the window's last words, or nothing.
std::optional<Span> longFormEndingPhrase(std::string_view shortForm, std::string_view phrase);

// A long form that begins the phrase, after an article ("the", "a", "an")
// at most, and ends with the last word the short form's letters need
// ("TCP stands for" "Transmission Control Protocol and ..."), or nothing.
std::optional<Span> longFormStartingPhrase(std::string_view shortForm, std::string_view phrase);

}  // namespace termora::explain
