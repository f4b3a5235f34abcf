#include "exchange/DictionaryEntrySource.h"

#include "store/KeyOrder.h"
#include "store/Meanings.h"
#include "store/ShownLines.h"

#include <string>

namespace termora::exchange {

void DictionaryEntrySource::makeEntry(DictionaryHit hit, Entry& entry) const {
    const std::string_view expansion = m_dictionary.expansion(hit);
    const std::size_t ownFrom = m_dictionary.ownMeaningsFrom(hit);
    entry.key = shownText(m_dictionary.key(hit));
    entry.meanings.clear();
    for (const std::string_view meaning : splitMeanings(expansion)) {
        const bool users = ownFrom != std::string::npos && meaning.data() >= expansion.data() + ownFrom;
        entry.meanings.push_back({shownText(meaning), users
                                                          ? m_sources.sourceOf(*m_dictionary.own(), hit.record, meaning)
                                                          : std::string(kBuiltInSource)});
    }
}

void DictionaryEntrySource::forEachEntry(const std::function<void(const Entry&)>& visit) const {
    const PackedEntries& builtIn = m_dictionary.builtIn();
    const OwnEntries* own = m_dictionary.own();
    const auto builtInOrder = builtIn.keyOrder;
    const auto ownOrder = own != nullptr ? own->entries().keyOrder : std::span<const RecordNumber>();
    Entry entry;
    // Both key orders walked together; a built-in record the user's set
    // holds in its place is passed over.
    std::size_t b = 0;
    std::size_t o = 0;
    while (b < builtInOrder.size() || o < ownOrder.size()) {
        if (b < builtInOrder.size() && own != nullptr && own->replaces(builtInOrder[b])) {
            ++b;
            continue;
        }
        const bool takeOwn =
            b == builtInOrder.size() ||
            (o < ownOrder.size() && keyLess(own->entries().key(ownOrder[o]), builtIn.key(builtInOrder[b])));
        makeEntry(takeOwn ? DictionaryHit{ownOrder[o++], true} : DictionaryHit{builtInOrder[b++], false}, entry);
        visit(entry);
    }
}

}  // namespace termora::exchange
