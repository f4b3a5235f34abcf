#pragma once
// The dictionary a program searches (store/Dictionary.h) as an export reads
// it: the built-in entries and the user's in one key order, an entry the
// user's set holds in place of the built-in one, each meaning with its
// source ("built-in", or the user's file that gives it: the user's set made
// with its origins, store/OwnEntries.h). Over an empty built-in set it is
// the user's entries alone, as their lines make them.

#include "exchange/ExportEntries.h"
#include "store/Dictionary.h"

namespace termora::exchange {

class DictionaryEntrySource : public EntrySource {
public:
    // The dictionary must outlive this.
    explicit DictionaryEntrySource(const Dictionary& dictionary) : m_dictionary(dictionary) {}
    void forEachEntry(const std::function<void(const Entry&)>& visit) const override;

private:
    void makeEntry(DictionaryHit hit, Entry& entry) const;

    const Dictionary& m_dictionary;
};

}  // namespace termora::exchange
