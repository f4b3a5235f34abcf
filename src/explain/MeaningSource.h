#pragma once
// What the reading of a text asks of a dictionary: the meanings it holds
// for a short form, and the nearest keys when it holds none. The programs
// implement it over the dictionary they search; the rules here never see
// how it is stored.

#include <string>
#include <string_view>
#include <vector>

namespace termora::explain {

// One meaning of a key as the dictionary holds it, in UTF-8, with where it
// comes from as the reader is told ("dictionary", "your entries", ...).
struct DictionaryMeaning {
    std::string text;
    std::string origin;
};

class MeaningSource {
public:
    virtual ~MeaningSource() = default;
    // The meanings of the keys written as the short form (letter case
    // ignored, the key spelt exactly so first), in the dictionary's own
    // order: its first meaning first.
    virtual std::vector<DictionaryMeaning> meaningsOf(std::string_view shortForm) const = 0;
    // The keys nearest to a short form the dictionary does not hold, the
    // closest first.
    virtual std::vector<std::string> suggestionsFor(std::string_view shortForm) const = 0;
};

}  // namespace termora::explain
