#pragma once
// The one order of result keys: alphabetical without regard to letter case.
// The result list, the grid's key column and termora-lookup all sort with it;
// a search then lists the spelling typed first among its case variants.

#include "store/KeyRules.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace termora {

// Negative, zero or positive like strcmp: bytes compared after case folding;
// keys equal ignoring case are ordered by their raw bytes, so the order is total.
int compareKeys(std::string_view a, std::string_view b);

inline bool keyLess(std::string_view a, std::string_view b) { return compareKeys(a, b) < 0; }

// The same order without the tie-break: zero for keys equal ignoring case,
// which therefore stand next to each other in the key order.
int compareKeysIgnoringCase(std::string_view a, std::string_view b);

// The first eight bytes of the key with their case folded, as one number,
// the first byte the highest and zeros after a shorter key: the numbers of
// two keys are in their order, or equal. Many keys sort faster by them.
std::uint64_t keyOrderPrefix(std::string_view key);

// In hits in key order, moves the key spelt exactly as typed (its case
// suffix aside) before the other spellings that differ from it only in
// letter case, which keep their order: typing "FD" lists "FD [2]" before
// "fd [1]" and "Fd [3]", typing "fd" lists "fd [1]" first. keyOf(hit) gives
// a hit's key.
template <class Hit, class KeyOf>
void putTypedSpellingFirst(std::vector<Hit>& hits, std::string_view typed, KeyOf keyOf) {
    for (std::size_t i = 1; i < hits.size(); ++i) {
        const std::string_view key = withoutCaseSuffix(keyOf(hits[i]));
        if (key != typed && keyOf(hits[i]) != typed) continue;
        std::size_t first = i;
        while (first > 0 && compareKeysIgnoringCase(withoutCaseSuffix(keyOf(hits[first - 1])), key) == 0) --first;
        const auto begin = hits.begin() + static_cast<std::ptrdiff_t>(first);
        const auto at = hits.begin() + static_cast<std::ptrdiff_t>(i);
        std::rotate(begin, at, at + 1);
    }
}

}  // namespace termora
