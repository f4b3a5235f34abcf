/*
 * Puts the built-in packed entries together with an optional set of the user's entries. Lookups
 * try the user's set first.
 */
#include "store/Dictionary.h"

#include <string>
#include <utility>

namespace termora {

Dictionary::Dictionary(const PackedEntries& builtIn, std::unique_ptr<const OwnEntries> own)
    : m_builtIn(builtIn), m_own(std::move(own)) {}

Dictionary::Dictionary(const PackedEntries& builtIn, std::span<const UserEntry> userEntries)
    : Dictionary(builtIn, userEntries.empty() ? nullptr : std::make_unique<const OwnEntries>(builtIn, userEntries)) {}

std::optional<DictionaryHit> Dictionary::findKey(std::string_view key) const {
    if (m_own) {
        // The user's set is searched first, so a key it holds hides the built-in record with that
        // key.
        if (const auto own = firstRecordWithKey(m_own->entries(), key)) return DictionaryHit{*own, true};
    }
    if (const auto builtIn = firstRecordWithKey(m_builtIn, key)) return DictionaryHit{*builtIn, false};
    return std::nullopt;
}

std::size_t Dictionary::ownMeaningsFrom(DictionaryHit hit) const {
    // A built-in hit has no own meanings and gives npos.
    return hit.own ? m_own->ownMeaningsFrom(hit.record) : std::string::npos;
}

}  // namespace termora
