#pragma once
// Ranking a short form's dictionary meanings by the text they are read in:
// a meaning whose words or domain labels ("(Unix, Linux, MAC)") occur in the
// text comes before one whose do not, words that few of the meanings in
// question use weighing more than common ones ("system"); equal scores keep
// the dictionary's order. The ranking is deterministic and says why: the
// shared words, weightiest first.

#include "explain/Glossary.h"
#include "explain/MeaningSource.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace termora::explain {

// The content words of a meaning or a text: lower case, without the most
// common English words, a plural "s" taken off.
std::vector<std::string> contentWords(std::string_view text);

class ContextRanking {
public:
    // The meanings to be ranked, of every short form of one text, make the
    // weights: a word used by fewer of them weighs more.
    explicit ContextRanking(const std::vector<const std::vector<DictionaryMeaning>*>& meaningLists);

    // Counts, in the text, the words the meanings use.
    void readText(std::string_view text);

    // The meanings of one short form, best first.
    std::vector<RankedMeaning> rank(const std::vector<DictionaryMeaning>& meanings, std::string_view shortForm) const;

private:
    struct WordFacts {
        std::size_t meaningsWithIt = 0;
        std::size_t inText = 0;
    };
    std::unordered_map<std::string, WordFacts> m_words;
    std::size_t m_meanings = 0;
};

}  // namespace termora::explain
