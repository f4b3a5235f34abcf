#pragma once
// "Did you mean": the keys nearest to a term that finds nothing, over the
// built-in entries and the user's, each set searched through its index of
// near keys (NearKeys.h).

#include "search/NearKeys.h"
#include "store/OwnEntries.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace termora {

struct Suggestion {
    // The key to search, without its case suffix (Windows-1252).
    std::string text;
    // Edits from the term, signs and letter case aside.
    int distance = 0;
    // The meanings that searching it shows.
    int meanings = 0;
    bool operator==(const Suggestion&) const = default;
};

inline constexpr std::size_t kMostSuggestions = 10;

// At most `most` keys within reach of the term (one edit for a term of up to
// 4 characters, two beyond), the nearest first; among equally near ones the
// most used first, then in key order. "Most used" is told by the number of
// meanings: every source that lists a key in a sense of its own adds one, so
// the keys that many people write have many, and the user's own meanings
// count alike. Keys that differ only in letter case or case suffix ("atm
// [1]", "ATM [2]") are one suggestion, spelt as the one of them with the most
// meanings, with their meanings together; the term itself, so written, is
// not suggested. own and ownIndex are the user's set and its index, or
// nullptr when there is none; a built-in record that the user's set replaces
// is left out, the user's entry standing for it.
std::vector<Suggestion> suggestKeys(std::string_view term, const NearKeyIndex& builtIn, const OwnEntries* own,
                                    const NearKeyIndex* ownIndex, std::size_t most = kMostSuggestions);

}  // namespace termora
