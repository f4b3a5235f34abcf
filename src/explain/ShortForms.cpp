#include "explain/ShortForms.h"

#include <algorithm>
#include <array>

namespace termora::explain {
namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isVowel(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

// Capitals that texts use for emphasis, as the key words of requirement
// texts, or as the label of a note: English words, not abbreviations.
constexpr std::array<std::string_view, 34> kEmphasisWords = {
    "ALL",      "ALSO",  "AND",    "ANY",     "ARE", "BUT",     "CAN",        "CANNOT",    "CAUTION",
    "DANGER",   "DO",    "DON",    "EXAMPLE", "FOR", "HINT",    "IF",         "IMPORTANT", "IS",
    "MAY",      "MUST",  "NEVER",  "NO",      "NOT", "NOTE",    "ONLY",       "OPTIONAL",  "OR",
    "REQUIRED", "SHALL", "SHOULD", "THE",     "TIP", "WARNING", "RECOMMENDED"};

// Asked of every word in capitals: the length and first letter decide most
// before any comparison of the whole.
bool isEmphasisWord(std::string_view letters) {
    return std::any_of(kEmphasisWords.begin(), kEmphasisWords.end(), [letters](std::string_view word) {
        return word.size() == letters.size() && word.front() == letters.front() && word == letters;
    });
}

// A mixed form whose every capital begins a part of two or more small
// letters (GitHub, DevOps), or that holds a run of three small letters with
// a vowel (JavaScript, iPhone, PostgreSQL), reads as a name made of words.
bool readsAsWords(std::string_view letters) {
    bool everyCapitalStartsAWord = true;
    std::size_t lowerRun = 0;
    bool runHasVowel = false;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char c = letters[i];
        if (isLower(c)) {
            ++lowerRun;
            runHasVowel = runHasVowel || isVowel(c);
            if (lowerRun >= 3 && runHasVowel) return true;
            continue;
        }
        lowerRun = 0;
        runHasVowel = false;
        if (isUpper(c)) {
            const bool twoSmallFollow = i + 2 < letters.size() && isLower(letters[i + 1]) && isLower(letters[i + 2]);
            everyCapitalStartsAWord = everyCapitalStartsAWord && twoSmallFollow;
        }
    }
    return everyCapitalStartsAWord;
}

}  // namespace

bool isShortForm(std::string_view letters) {
    if (letters.size() < kShortestForm || letters.size() > kLongestForm) return false;
    // A number with a leading zero is a code (002D, 0x1F), not a short form.
    if (letters.front() == '0') return false;
    std::size_t upper = 0, lower = 0, digits = 0;
    for (const char c : letters) {
        if (isUpper(c)) {
            ++upper;
        } else if (isLower(c)) {
            ++lower;
        } else if (isDigit(c)) {
            ++digits;
        } else {
            return false;
        }
    }
    if (upper == 0) return false;
    if (lower == 0) return (upper >= 2 || digits >= 1) && !isEmphasisWord(letters);
    if (upper + digits < 2 && !isLower(letters.front())) return false;
    return !readsAsWords(letters);
}

}  // namespace termora::explain
