#pragma once
// The dictionary a program searches (store/Dictionary.h) as an export reads
// it: the built-in entries and the user's in one key order, an entry the
// user's set holds in place of the built-in one, each meaning with its
// source ("built-in", or the user's file that gives it).

#include "exchange/ExportEntries.h"
#include "exchange/UserMeaningSources.h"
#include "store/Dictionary.h"

namespace termora::exchange {

enum class ExportedEntries {
    all,        // the built-in entries and the user's
    usersOnly,  // the user's meanings alone, under the keys they are listed by
};

class DictionaryEntrySource : public EntrySource {
public:
    // The dictionary and the sources must outlive this.
    DictionaryEntrySource(const Dictionary& dictionary, const UserMeaningSources& sources, ExportedEntries exported)
        : m_dictionary(dictionary), m_sources(sources), m_exported(exported) {}
    void forEachEntry(const std::function<void(const Entry&)>& visit) const override;

private:
    void makeEntry(DictionaryHit hit, Entry& entry) const;

    const Dictionary& m_dictionary;
    const UserMeaningSources& m_sources;
    ExportedEntries m_exported;
};

}  // namespace termora::exchange
