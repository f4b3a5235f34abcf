/*
 * Suggests keys near a missed term. It keeps a NearKeyIndex for the built-in entries and one for
 * the user's set, and rebuilds each only when its source changes. Before building the user's index
 * it reads all anagram keys, and it reads the near records before suggestKeys uses them.
 */
#include "search/DictionarySuggestions.h"

namespace termora {

std::vector<Suggestion> DictionarySuggestions::suggest(const std::shared_ptr<const Dictionary>& dictionary,
                                                       std::string_view term) {
    // This compares addresses, so a new dictionary that shares the same built-in entries keeps the
    // old index.
    if (m_builtInEntries != &dictionary->builtIn()) {
        m_builtIn = std::make_unique<const NearKeyIndex>(dictionary->builtIn());
        m_builtInEntries = &dictionary->builtIn();
    }
    const OwnEntries* own = dictionary->own();
    // The weak pointer keeps the old dictionary's control block, so a new
    // dictionary is never taken for the one indexed.
    const bool sameDictionary = !m_ownOf.owner_before(dictionary) && !dictionary.owner_before(m_ownOf);
    if (!sameDictionary) {
        m_own.reset();
        m_ownOf.reset();
        if (own != nullptr) {
            // Building the index reads every anagram key, so the whole range is asked for first.
            own->readScanned(ScannedPart::AnagramKeys, 0, own->entries().count());
            m_own = std::make_unique<const NearKeyIndex>(own->entries());
        }
        // This is recorded even when own is null, so a dictionary without a user's set is not
        // rechecked on every call.
        m_ownOf = dictionary;
    }
    if (own != nullptr) {
        std::vector<RecordNumber> near;
        // This lookup runs only to find the records suggestKeys will read, so they can be asked
        // for first.
        for (const NearKey key : m_own->near(comparedForm(term))) near.push_back(key.record);
        own->readRecords(near);
    }
    return suggestKeys(term, *m_builtIn, own, m_own.get());
}

}  // namespace termora
