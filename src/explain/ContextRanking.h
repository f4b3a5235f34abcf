#pragma once
// Ranking a short form's dictionary meanings by the text they are read in.
// A meaning gains by the words and domain labels it shares with the text:
// a related term (an abbreviation the meaning names, "(SSL, TCP)", that the
// text uses too) weighs most, a word that few of the meanings in question
// use ("linux") more than a common one ("system"), and a word the text
// repeats more than one it names once. The dictionary's first meaning,
// ordered by how often documentation spells the key out so, starts with a
// lead that a common word or two cannot overcome. Equal scores keep the
// dictionary's order. The ranking is deterministic and says why: the
// shared words, weightiest first.

#include "explain/Glossary.h"
#include "explain/MeaningSource.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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

    // Counts, in the text, the words the meanings use; the short forms the
    // text uses are the related terms a meaning may name ("(SSL, TCP)").
    void readText(std::string_view text, const std::vector<std::string>& shortForms);

    // The meanings of one short form, best first.
    std::vector<RankedMeaning> rank(const std::vector<DictionaryMeaning>& meanings, std::string_view shortForm) const;

private:
    struct WordFacts {
        std::size_t meaningsWithIt = 0;
        std::size_t inText = 0;
    };
    std::unordered_map<std::string, WordFacts> m_words;
    // The same words by their hash (wordHash), for counting them in a text
    // without making a string of each of its words: an open-addressing table
    // of a power-of-two size, as the text's every word asks it once or twice.
    struct HashSlot {
        std::uint64_t hash = 0;
        WordFacts* facts = nullptr;  // nullptr: the slot is free
    };
    std::vector<HashSlot> m_byHash;
    WordFacts* findByHash(std::uint64_t hash) const;
    std::unordered_set<std::string> m_shortForms;
    std::size_t m_meanings = 0;
};

}  // namespace termora::explain
