#pragma once
// The dictionary a program searches: the built-in entries and, when the user
// has entries, the user's set beside them (OwnEntries.h). The window,
// termora-lookup and the desktop's search each search one. When the user's
// files change, a new one takes the place of the old (DictionarySource.h);
// whoever still holds the old one keeps it whole until done with it.

#include "store/OwnEntries.h"
#include "store/PackedEntries.h"
#include "store/UserEntries.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace termora {

// A hit of a search over both sets: a record of the built-in set or of the
// user's.
struct DictionaryHit {
    RecordNumber record = 0;
    bool own = false;
    bool operator==(const DictionaryHit&) const = default;
};

class Dictionary {
public:
    // The built-in entries alone, or with the user's set (nullptr: none). The
    // built-in entries must outlive the dictionary.
    explicit Dictionary(const PackedEntries& builtIn, std::unique_ptr<const OwnEntries> own = nullptr);
    // The built-in entries with the user's entries, joined now.
    Dictionary(const PackedEntries& builtIn, std::span<const UserEntry> userEntries);
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    const PackedEntries& builtIn() const { return m_builtIn; }
    // The user's set, or nullptr when the user has no entries.
    const OwnEntries* own() const { return m_own.get(); }

    // The set a hit is a record of, and the hit's texts (Windows-1252).
    const PackedEntries& entriesOf(DictionaryHit hit) const { return hit.own ? m_own->entries() : m_builtIn; }
    std::string_view key(DictionaryHit hit) const { return entriesOf(hit).key(hit.record); }
    std::string_view expansion(DictionaryHit hit) const { return entriesOf(hit).expansion(hit.record); }

    // The entry of a listed key (letter case aside): the user's set before
    // the built-in one; nothing when neither holds the key.
    std::optional<DictionaryHit> findKey(std::string_view key) const;

    // Where the user's meanings begin in a hit's expansion (a byte
    // position), or npos when it holds none.
    std::size_t ownMeaningsFrom(DictionaryHit hit) const;

    // What the user's entries add to the built-in figures.
    int addedKeys() const { return m_own ? m_own->addedKeys() : 0; }
    int addedMeanings() const { return m_own ? m_own->addedMeanings() : 0; }

private:
    const PackedEntries& m_builtIn;
    std::unique_ptr<const OwnEntries> m_own;
};

}  // namespace termora
