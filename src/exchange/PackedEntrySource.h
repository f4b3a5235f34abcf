#pragma once
// A packed set of entries (the built-in dictionary) as an export reads it:
// in key order, keys and meanings in UTF-8, the meanings split at their
// markers, each with the same source.

#include "exchange/ExportEntries.h"
#include "store/PackedEntries.h"

#include <string>

namespace termora::exchange {

class PackedEntrySource : public EntrySource {
public:
    // The set must outlive the source.
    explicit PackedEntrySource(const PackedEntries& entries, std::string source = std::string(kBuiltInSource))
        : m_entries(entries), m_source(std::move(source)) {}
    void forEachEntry(const std::function<void(const Entry&)>& visit) const override;

private:
    const PackedEntries& m_entries;
    std::string m_source;
};

}  // namespace termora::exchange
