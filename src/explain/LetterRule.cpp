/*
 * Finds a long form for a short form in a phrase, either one ending where the phrase ends or one
 * starting it. Both entry points reduce the short form to its ASCII letters and digits. They then
 * try each position where the first of these starts a word and pass it to place, a dynamic program
 * that puts the remaining letters in order at later positions and counts how many land at word
 * starts. The highest count wins. On ties the ending search keeps the latest start and the
 * starting search the earlier word.
 */
#include "explain/LetterRule.h"

#include <algorithm>
#include <string>
#include <vector>

namespace termora::explain {
namespace {

// OR-ing 0x20 folds upper case onto lower case, so bytes of 0x80 and above, such as UTF-8
// sequences, never count and always end a word.
bool isAlnum(unsigned char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool wordStart(std::string_view phrase, std::size_t at) {
    return isAlnum(static_cast<unsigned char>(phrase[at])) &&
           (at == 0 || !isAlnum(static_cast<unsigned char>(phrase[at - 1])));
}

// The word must be given in lower case and matches only whole: "to" meets "To be" but not "top".
// Needs at ≤ phrase.size().
bool wordAtIs(std::string_view phrase, std::size_t at, std::string_view word) {
    if (phrase.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lower(phrase[at + i]) != word[i]) return false;
    }
    const std::size_t after = at + word.size();
    return after == phrase.size() || !isAlnum(static_cast<unsigned char>(phrase[after]));
}

// How the short form's character meets the phrase at a position: not at
// all, inside a word, or at a word's start (which counts for the choice).
enum class Meeting { None, Inside, AtStart };

Meeting meet(char wanted, std::string_view phrase, std::size_t at) {
    const bool start = wordStart(phrase, at);
    if (lower(phrase[at]) == lower(wanted)) return start ? Meeting::AtStart : Meeting::Inside;
    if (!start) return Meeting::None;
    // A digit at a word start may stand for a whole word, as '2' does for "to" in "peer to peer".
    if (wanted == '2' && (wordAtIs(phrase, at, "to") || wordAtIs(phrase, at, "two"))) return Meeting::AtStart;
    if (wanted == '4' && (wordAtIs(phrase, at, "for") || wordAtIs(phrase, at, "four"))) return Meeting::AtStart;
    return Meeting::None;
}

// "R&D" gives "RD"; an empty result leaves no long form to seek.
std::string significant(std::string_view shortForm) {
    std::string letters;
    for (const char c : shortForm) {
        if (isAlnum(static_cast<unsigned char>(c))) letters += c;
    }
    return letters;
}

// The best placing of letters[1...] after the first letter placed at
// `start`: the most letters at word starts, then the earliest last letter.
struct Placing {
    int atStarts = 0;
    std::size_t last = 0;
};

// best holds, for each end position j, the highest count of word starts over in-order placements
// of the letters so far, and each round adds one letter. Tracing "DAC" over "Discretionary Access
// Control" from 0: 'A' meets inside at 10 (count 1) and at a start at 14 (count 2), and 'C' at 21
// takes 2 plus 1, giving Placing{3, 21}.
std::optional<Placing> place(const std::string& letters, std::string_view phrase, std::size_t start) {
    const std::size_t n = phrase.size();
    constexpr int kNone = -1;
    // best[j]: the most starts for the letters so far with the latest at j.
    std::vector<int> best(n, kNone);
    best[start] = 1;
    for (std::size_t i = 1; i < letters.size(); ++i) {
        std::vector<int> next(n, kNone);
        int bestBefore = kNone;
        for (std::size_t j = 0; j < n; ++j) {
            if (bestBefore != kNone) {
                const Meeting m = meet(letters[i], phrase, j);
                if (m != Meeting::None) next[j] = bestBefore + (m == Meeting::AtStart ? 1 : 0);
            }
            // Folded in only after position j is scored, so each letter lands strictly after the
            // previous one.
            bestBefore = std::max(bestBefore, best[j]);
        }
        best.swap(next);
    }
    std::optional<Placing> found;
    for (std::size_t j = 0; j < n; ++j) {
        // Strict > keeps the earliest last letter among equal counts; with no entry left some
        // letter had no place, and nullopt results.
        if (best[j] != kNone && (!found || best[j] > found->atStarts)) found = Placing{best[j], j};
    }
    return found;
}

// The starts of the phrase's words (runs without blanks).
std::vector<std::size_t> blankSeparatedWords(std::string_view phrase) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (!isSpace(static_cast<unsigned char>(phrase[i])) &&
            (i == 0 || isSpace(static_cast<unsigned char>(phrase[i - 1])))) {
            starts.push_back(i);
        }
    }
    return starts;
}

std::size_t endOfWordAt(std::string_view phrase, std::size_t at) {
    while (at < phrase.size() && !isSpace(static_cast<unsigned char>(phrase[at]))) ++at;
    return at;
}

bool isArticle(std::string_view phrase, std::size_t at) {
    return wordAtIs(phrase, at, "the") || wordAtIs(phrase, at, "a") || wordAtIs(phrase, at, "an");
}

}  // namespace

// Three letters allow 6 words, eight allow 13.
std::size_t wordWindow(std::size_t shortFormLength) { return std::min(shortFormLength + 5, 2 * shortFormLength); }

std::optional<Span> longFormEndingPhrase(std::string_view shortForm, std::string_view phrase) {
    const std::string letters = significant(shortForm);
    if (letters.empty()) return std::nullopt;
    const std::vector<std::size_t> words = blankSeparatedWords(phrase);
    const std::size_t window = wordWindow(letters.size());
    // With 3 letters (window 6) and 10 words, first is the fifth word's start, so only the last
    // six words may hold the first letter.
    const std::size_t first = words.size() > window ? words[words.size() - window] : 0;
    std::optional<Placing> chosen;
    std::size_t chosenStart = 0;
    // From the nearest start outwards, so that among equals the shortest wins.
    for (std::size_t at = phrase.size(); at-- > first;) {
        if (!wordStart(phrase, at) || meet(letters[0], phrase, at) != Meeting::AtStart) continue;
        const auto placing = place(letters, phrase, at);
        // The scan runs from the last byte down to first, so strict > keeps the latest start, the
        // shortest long form, on a tie.
        if (placing && (!chosen || placing->atStarts > chosen->atStarts)) {
            chosen = placing;
            chosenStart = at;
        }
    }
    if (!chosen) return std::nullopt;
    // The span always runs to the phrase's end, wherever the last letter lies.
    return Span{chosenStart, phrase.size()};
}

std::optional<Span> longFormStartingPhrase(std::string_view shortForm, std::string_view phrase) {
    const std::string letters = significant(shortForm);
    const std::vector<std::size_t> words = blankSeparatedWords(phrase);
    if (letters.empty() || words.empty()) return std::nullopt;
    const std::size_t window = wordWindow(letters.size());
    std::optional<Span> chosen;
    int chosenStarts = -1;
    for (std::size_t w = 0; w < words.size() && w < 2; ++w) {
        // "the Transmission Control Protocol" tries "the", then "Transmission".
        if (w == 1 && !isArticle(phrase, words[0])) break;
        std::size_t at = words[w];
        while (at < phrase.size() && !isAlnum(static_cast<unsigned char>(phrase[at]))) ++at;
        if (at == phrase.size() || meet(letters[0], phrase, at) != Meeting::AtStart) continue;
        // Cutting the phrase at word w + window keeps every letter within the window counted from
        // word w.
        const std::size_t limit = w + window < words.size() ? words[w + window] : phrase.size();
        const auto placing = place(letters, phrase.substr(0, limit), at);
        // Strict >, so on equal counts the earlier word's span stays.
        if (placing && placing->atStarts > chosenStarts) {
            chosenStarts = placing->atStarts;
            // Ends at the end of the blank-separated word holding the last letter, so trailing
            // punctuation such as a comma is included.
            chosen = Span{at, endOfWordAt(phrase, placing->last)};
        }
    }
    return chosen;
}

}  // namespace termora::explain
