/*
 * Walks the packed records in keyOrder, turning each key and each split meaning into shown text,
 * and hands one Entry to the visitor per record.
 */
#include "exchange/PackedEntrySource.h"

#include "store/Meanings.h"
#include "store/ShownLines.h"

namespace termora::exchange {

void PackedEntrySource::forEachEntry(const std::function<void(const Entry&)>& visit) const {
    // Reused for every record, so a visitor must copy what it keeps after its call.
    Entry entry;
    for (const RecordNumber record : m_entries.keyOrder) {
        entry.key = shownText(m_entries.key(record));
        entry.meanings.clear();
        for (const std::string_view meaning : splitMeanings(m_entries.expansion(record))) {
            entry.meanings.push_back({shownText(meaning), m_source});
        }
        visit(entry);
    }
}

}  // namespace termora::exchange
