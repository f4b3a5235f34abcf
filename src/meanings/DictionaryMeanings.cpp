#include "meanings/DictionaryMeanings.h"

#include "platform/Windows1252.h"
#include "search/DictionarySearch.h"
#include "search/Suggestions.h"
#include "store/KeyRules.h"
#include "store/Meanings.h"
#include "store/ShownLines.h"

#include <algorithm>

namespace termora {

struct DictionaryMeanings::NearKeyIndexes {
    explicit NearKeyIndexes(const Dictionary& dictionary) : builtIn(dictionary.builtIn()) {
        if (const OwnEntries* own = dictionary.own()) {
            own->readScanned(ScannedPart::Keys, 0, own->entries().count());
            ownIndex = std::make_unique<const NearKeyIndex>(own->entries());
        }
    }

    NearKeyIndex builtIn;
    std::unique_ptr<const NearKeyIndex> ownIndex;
};

DictionaryMeanings::DictionaryMeanings(const Dictionary& dictionary) : m_dictionary(dictionary) {}

DictionaryMeanings::~DictionaryMeanings() = default;

std::vector<explain::DictionaryMeaning> DictionaryMeanings::meaningsOf(std::string_view shortForm) const {
    const cp1252::Conversion key = cp1252::fromUtf8(shortForm);
    if (!key.ok || key.bytes.empty()) return {};
    // The keys beginning with the short form, in the result list's order,
    // of which those equal to it are kept.
    std::vector<DictionaryHit> hits = findInKeyOrder(m_dictionary, key.bytes, SearchMethod::Exact, true);
    const std::string lowered = lowerAsciiLetters(key.bytes);
    std::erase_if(hits, [&](DictionaryHit hit) {
        return lowerAsciiLetters(withoutCaseSuffix(m_dictionary.key(hit))) != lowered;
    });
    std::stable_partition(hits.begin(), hits.end(),
                          [&](DictionaryHit hit) { return withoutCaseSuffix(m_dictionary.key(hit)) == key.bytes; });
    std::vector<explain::DictionaryMeaning> meanings;
    for (const DictionaryHit hit : hits) {
        const std::string_view expansion = m_dictionary.expansion(hit);
        const std::size_t ownFrom = m_dictionary.ownMeaningsFrom(hit);
        for (const std::string_view meaning : splitMeanings(expansion)) {
            const auto at = static_cast<std::size_t>(meaning.data() - expansion.data());
            meanings.push_back({shownText(meaning), at >= ownFrom ? "your entries" : "dictionary"});
        }
    }
    return meanings;
}

const DictionaryMeanings::NearKeyIndexes& DictionaryMeanings::indexes() const {
    std::call_once(m_indexesMade, [this] { m_indexes = std::make_unique<const NearKeyIndexes>(m_dictionary); });
    return *m_indexes;
}

std::vector<std::string> DictionaryMeanings::suggestionsFor(std::string_view shortForm) const {
    const cp1252::Conversion key = cp1252::fromUtf8(shortForm);
    if (!key.ok || key.bytes.empty()) return {};
    const NearKeyIndexes& near = indexes();
    std::vector<std::string> keys;
    for (const Suggestion& suggestion : suggestKeys(key.bytes, near.builtIn, m_dictionary.own(), near.ownIndex.get())) {
        keys.push_back(shownText(suggestion.text));
    }
    return keys;
}

}  // namespace termora
