#pragma once
// The dictionary a program searches (the built-in entries and the user's)
// as the source of meanings for a text's glossary: what reading a text asks
// of a dictionary (explain/MeaningSource.h), answered by the search every
// program runs and its suggestions, so that termora-lookup --explain and
// the window tell the same meanings and the same nearest keys.

#include "explain/MeaningSource.h"
#include "search/DictionarySuggestions.h"
#include "store/Dictionary.h"

#include <memory>
#include <mutex>

namespace termora {

// The nearest-key indexes with their lock, made at the first miss: a
// program that reads many texts (the window) keeps one for all of them, as
// they stay while the dictionary's sets stay.
struct SharedSuggestions {
    std::mutex lock;
    DictionarySuggestions suggestions;
};

class DictionaryMeanings : public explain::MeaningSource {
public:
    // The user's set is read as the search reads it; the suggestions read
    // its keys whole.
    explicit DictionaryMeanings(std::shared_ptr<const Dictionary> dictionary,
                                std::shared_ptr<SharedSuggestions> suggestions = std::make_shared<SharedSuggestions>());

    // The meanings of the keys equal to the short form ignoring letter case
    // (their case suffixes " [1]" aside), the keys spelt exactly so first,
    // otherwise in the result list's order; each "dictionary", or "your
    // entries" for a meaning of the user's.
    std::vector<explain::DictionaryMeaning> meaningsOf(std::string_view shortForm) const override;
    // The keys nearest to the short form (search/DictionarySuggestions.h),
    // in UTF-8.
    std::vector<std::string> suggestionsFor(std::string_view shortForm) const override;

private:
    std::shared_ptr<const Dictionary> m_dictionary;
    // Its indexes are made at the first suggestion: most texts need none.
    std::shared_ptr<SharedSuggestions> m_suggestions;
};

}  // namespace termora
