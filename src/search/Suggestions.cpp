/*
 * Finds the keys near a term in the built-in index and then in the user's. It folds them into
 * groups by their lowered name without case suffix, so a name found in both sets makes one group.
 * It then ranks the groups and keeps the best few. The std::map holds each name once.
 */
#include "search/Suggestions.h"

#include "store/KeyOrder.h"
#include "store/KeyRules.h"
#include "store/RecordLine.h"

#include <algorithm>
#include <map>

namespace termora {
namespace {

// The keys of one suggestion, which differ only in letter case or suffix.
struct Group {
    int distance = 0;
    int meanings = 0;
    // The key spelt as shown: the one with the most meanings, the first in
    // key order among equals.
    std::string_view key;
    int keyMeanings = 0;
};

void addNear(std::map<std::string, Group>& groups, const NearKeyIndex& index, std::string_view compared,
             std::string_view typed, const OwnEntries* replacing) {
    const PackedEntries& entries = index.entries();
    for (const NearKey near : index.near(compared)) {
        // This applies only to the built-in pass, because the user's own pass gives replacing as
        // nullptr.
        if (replacing != nullptr && replacing->replaces(near.record)) continue;
        const std::string_view key = entries.key(near.record);
        std::string name = lowerAsciiLetters(withoutCaseSuffix(key));
        // The term itself, in any letter case or case suffix, is never suggested.
        if (name == typed) continue;
        const int meanings = countMeanings(entries.expansion(near.record));
        // A new group starts with 0 meanings and this key as its shown spelling. The addition
        // below then counts this key's meanings once, whether the group is new or not.
        const auto [at, added] = groups.try_emplace(std::move(name), Group{near.distance, 0, key, meanings});
        Group& group = at->second;
        group.meanings += meanings;
        // A later key takes over the spelling if it has more meanings, or as many and comes first
        // in key order. For example, "atm [1]" with 2 meanings and then "ATM [2]" with 3 make the
        // group shown as "ATM [2]" with 5 meanings.
        if (!added && (meanings > group.keyMeanings || (meanings == group.keyMeanings && keyLess(key, group.key)))) {
            group.key = key;
            group.keyMeanings = meanings;
        }
    }
}

}  // namespace

std::vector<Suggestion> suggestKeys(std::string_view term, const NearKeyIndex& builtIn, const OwnEntries* own,
                                    const NearKeyIndex* ownIndex, std::size_t most) {
    const std::string compared = comparedForm(term);
    const std::string typed = lowerAsciiLetters(withoutCaseSuffix(term));
    std::map<std::string, Group> groups;
    addNear(groups, builtIn, compared, typed, own);
    if (own != nullptr && ownIndex != nullptr) addNear(groups, *ownIndex, compared, typed, nullptr);

    std::vector<Suggestion> suggestions;
    suggestions.reserve(groups.size());
    for (const auto& [name, group] : groups) {
        suggestions.push_back({std::string(withoutCaseSuffix(group.key)), group.distance, group.meanings});
    }
    // If most is larger than the count, every group is kept; if most is 0, nothing is.
    const auto shown = suggestions.begin() + static_cast<std::ptrdiff_t>(std::min(most, suggestions.size()));
    // Only the first `shown` places are sorted: nearest first, then most meanings, then key order.
    // The rest is erased unsorted.
    std::partial_sort(suggestions.begin(), shown, suggestions.end(), [](const Suggestion& a, const Suggestion& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.meanings != b.meanings) return a.meanings > b.meanings;
        return keyLess(a.text, b.text);
    });
    suggestions.erase(shown, suggestions.end());
    return suggestions;
}

}  // namespace termora
