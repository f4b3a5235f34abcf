#pragma once
// What the desktop's search (GNOME Shell's overview, KRunner) gets from
// Termora: a handful of keys for the words typed, best first, each with its
// first meanings in one line. Plain rules over the built-in entries and the
// user's; the D-Bus services only carry them.

#include "search/DictionarySuggestions.h"
#include "store/Dictionary.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::desktopsearch {

// The desktop shows a handful of results per program.
inline constexpr std::size_t kMaxResults = 5;
// A description holds at most this many characters of meanings before "…".
inline constexpr std::size_t kDescriptionLength = 100;

// One result as the desktop shows it, in UTF-8.
struct QuickResult {
    std::string key;          // the result's title and identifier
    std::string description;  // its first meanings
    bool sameKey = false;     // the key is the text typed, letter case and case suffix aside
    bool operator==(const QuickResult&) const = default;
};

// The results for a text typed, and whether the dictionary found no key
// for it (the results are then the keys it may have meant, if any).
struct QuickAnswer {
    std::vector<QuickResult> results;
    bool missed = false;
};

// The text typed as the window would look it up: white space at the ends
// dropped, each run of it inside made one blank. Nothing when that is no
// term the window takes (not UTF-8, a control character, longer than the
// window's search box holds).
std::optional<std::string> searchText(std::string_view typed);

// The keys for the text typed, searched as every way in reads a typed term
// (search/TypedTerm.h: ATMs finds ATM, A.S.A.P. finds ASAP): those found by
// Exact (keys beginning with a text searched), then those only Related
// finds (keys holding it elsewhere); in each group the keys that are a text
// searched first, then shorter keys (without signs and case suffix) before
// longer ones, then the result list's order. When nothing is found, the
// keys it may have meant ("did you mean", nearest first) instead. At most
// kMaxResults; none for text that is no term or that the dictionary cannot
// hold (a miss), and none for the full-listing code, which names no key.
QuickAnswer quickResults(const std::shared_ptr<const Dictionary>& dictionary, DictionarySuggestions& suggestions,
                         std::string_view typed);

// The result for a key given out before (its identifier), looked up again:
// the user's entry first, as it stands in for a built-in one. Nothing for a
// key neither set holds now.
std::optional<QuickResult> resultForKey(const Dictionary& dictionary, std::string_view key);

// A text (UTF-8) cut to fit in the length in characters, at a blank when
// one is near, "…" marking what was left out.
std::string cutToLength(std::string_view text, std::size_t length);

// The first meanings of an expansion (Windows-1252) in one line of UTF-8:
// joined by "; " while they fit in kDescriptionLength characters, a first
// meaning longer than that cut; "…" marks what was left out.
std::string description(std::string_view expansion);

// How sure a result is, for KRunner's order among all its runners: 1 for
// the key typed, less for each later place.
double relevance(std::size_t place, bool sameKey);

}  // namespace termora::desktopsearch
