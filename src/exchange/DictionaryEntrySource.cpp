#include "exchange/DictionaryEntrySource.h"

#include "store/KeyOrder.h"
#include "store/Meanings.h"
#include "store/MeaningSources.h"
#include "store/ShownLines.h"

#include <string>
#include <vector>

namespace termora::exchange {

namespace {

// What a meaning of the user's whose file the set does not know is said to
// come from; a set made with its origins knows every one.
constexpr std::string_view kUnknownFile = "your entries";

}  // namespace

void DictionaryEntrySource::makeEntry(DictionaryHit hit, Entry& entry) const {
    const std::vector<std::string_view> meanings = splitMeanings(m_dictionary.expansion(hit));
    const std::vector<sources::MeaningSource> origins = sources::meaningSources(m_dictionary, hit);
    entry.key = shownText(m_dictionary.key(hit));
    entry.meanings.clear();
    for (std::size_t m = 0; m < meanings.size(); ++m) {
        const sources::MeaningSource& origin = origins[m];
        const std::string_view source = origin.builtIn        ? kBuiltInSource
                                        : origin.file.empty() ? kUnknownFile
                                                              : origin.file;
        entry.meanings.push_back({shownText(meanings[m]), std::string(source)});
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
