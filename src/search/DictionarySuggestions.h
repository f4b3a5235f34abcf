#pragma once
// "Did you mean" over the dictionary a program searches: the near-key index
// of each set made at the first miss and kept while the set stays, so a
// program whose user's files change makes only the user's index again.

#include "search/NearKeys.h"
#include "search/Suggestions.h"
#include "store/Dictionary.h"

#include <memory>
#include <string_view>
#include <vector>

namespace termora {

class DictionarySuggestions {
public:
    // The suggestions for a term (Windows-1252) that found nothing in
    // dictionary. Of the user's set it first reads the keys and then the
    // records it suggests; a set read from its cache as searched throws
    // OwnEntriesUnreadable when the cache no longer holds them. The built-in
    // entries of every dictionary passed must outlive this.
    std::vector<Suggestion> suggest(const std::shared_ptr<const Dictionary>& dictionary, std::string_view term);

private:
    const PackedEntries* m_builtInEntries = nullptr;
    std::unique_ptr<const NearKeyIndex> m_builtIn;
    // The dictionary whose user's set m_own indexes; it is only compared.
    std::weak_ptr<const Dictionary> m_ownOf;
    std::unique_ptr<const NearKeyIndex> m_own;
};

}  // namespace termora
