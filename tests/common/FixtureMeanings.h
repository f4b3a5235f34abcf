#pragma once
// A small dictionary for the tests of the explain rules: a map from keys to
// their meanings in the dictionary's order, and the suggestions it makes.

#include "explain/MeaningSource.h"

#include <map>
#include <string>
#include <vector>

namespace termora::testing {

class FixtureMeanings : public explain::MeaningSource {
public:
    std::map<std::string, std::vector<std::string>> meanings;
    std::map<std::string, std::vector<std::string>> suggestions;

    std::vector<explain::DictionaryMeaning> meaningsOf(std::string_view shortForm) const override {
        std::vector<explain::DictionaryMeaning> found;
        if (const auto it = meanings.find(std::string(shortForm)); it != meanings.end()) {
            for (const std::string& text : it->second) found.push_back({text, "dictionary"});
        }
        return found;
    }
    std::vector<std::string> suggestionsFor(std::string_view shortForm) const override {
        const auto it = suggestions.find(std::string(shortForm));
        return it == suggestions.end() ? std::vector<std::string>{} : it->second;
    }
};

}  // namespace termora::testing
