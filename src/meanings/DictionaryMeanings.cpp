/*
 * Meanings and nearest keys for a glossary, taken from the program's dictionary. A short form is
 * turned from UTF-8 into Windows-1252 bytes. The keys found for it are narrowed to those equal to
 * it when ASCII letter case is ignored. Each key's expansion is then split into meanings, each
 * labelled by where in the expansion it starts. Suggestions go through the shared indexes under
 * their mutex, so sources sharing one SharedSuggestions may ask at once.
 */
#include "meanings/DictionaryMeanings.h"

#include "platform/Windows1252.h"
#include "search/DictionarySearch.h"
#include "store/KeyRules.h"
#include "store/Meanings.h"
#include "store/ShownLines.h"

#include <algorithm>
#include <utility>

namespace termora {

DictionaryMeanings::DictionaryMeanings(std::shared_ptr<const Dictionary> dictionary,
                                       std::shared_ptr<SharedSuggestions> suggestions)
    : m_dictionary(std::move(dictionary)), m_suggestions(std::move(suggestions)) {}

std::vector<explain::DictionaryMeaning> DictionaryMeanings::meaningsOf(std::string_view shortForm) const {
    const cp1252::Conversion key = cp1252::fromUtf8(shortForm);
    // A short form that fails to convert, or is empty, gives no meanings and no search.
    if (!key.ok || key.bytes.empty()) return {};
    // The keys beginning with the short form, in the result list's order,
    // of which those equal to it are kept.
    std::vector<DictionaryHit> hits = findInKeyOrder(*m_dictionary, key.bytes, SearchMethod::Exact, true);
    const std::string lowered = lowerAsciiLetters(key.bytes);
    // The search also returns longer keys. For "Abc", lowered to "abc", the keys "ABC [1]" and
    // "abc" stay and "abcd" goes.
    std::erase_if(hits, [&](DictionaryHit hit) {
        return lowerAsciiLetters(withoutCaseSuffix(m_dictionary->key(hit))) != lowered;
    });
    // The partition is stable, so each group keeps the result list's order. For "Abc", a key "Abc"
    // moves ahead of "ABC [1]".
    std::stable_partition(hits.begin(), hits.end(),
                          [&](DictionaryHit hit) { return withoutCaseSuffix(m_dictionary->key(hit)) == key.bytes; });
    std::vector<explain::DictionaryMeaning> meanings;
    for (const DictionaryHit hit : hits) {
        const std::string_view expansion = m_dictionary->expansion(hit);
        const std::size_t ownFrom = m_dictionary->ownMeaningsFrom(hit);
        for (const std::string_view meaning : splitMeanings(expansion)) {
            // The meaning's byte offset within the expansion, read from its pointer into it.
            // Meanings at or past ownMeaningsFrom are the user's.
            const auto at = static_cast<std::size_t>(meaning.data() - expansion.data());
            meanings.push_back({shownText(meaning), at >= ownFrom ? "your entries" : "dictionary"});
        }
    }
    return meanings;
}

std::vector<std::string> DictionaryMeanings::suggestionsFor(std::string_view shortForm) const {
    const cp1252::Conversion key = cp1252::fromUtf8(shortForm);
    if (!key.ok || key.bytes.empty()) return {};
    // The lock is held through the whole loop, because the indexes are shared with every source
    // given the same SharedSuggestions.
    const std::lock_guard lock(m_suggestions->lock);
    std::vector<std::string> keys;
    for (const Suggestion& suggestion : m_suggestions->suggestions.suggest(m_dictionary, key.bytes)) {
        keys.push_back(shownText(suggestion.text));
    }
    return keys;
}

}  // namespace termora
