#pragma once
// The explain rules' source of meanings over the built-in dictionary alone,
// for their evaluation tool and benchmark: the meanings of the keys equal to
// a short form ignoring case (and their case variants " [1]" ...), the key
// spelt exactly so first, in the dictionary's order. No suggestions.

#include "explain/MeaningSource.h"

namespace termora::testing {

class BuiltInMeanings : public explain::MeaningSource {
public:
    std::vector<explain::DictionaryMeaning> meaningsOf(std::string_view shortForm) const override;
    std::vector<std::string> suggestionsFor(std::string_view) const override { return {}; }
};

}  // namespace termora::testing
