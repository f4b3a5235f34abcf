#pragma once
// The search over a store's records, as the tests hold it to the rules
// (ReferenceSearch.h): the hits as the store's records, in visiting order
// (the scans of EntrySearch.h) and in the result list's key order (the
// search every program runs, DictionarySearch.h).

#include "common/AcronymStore.h"
#include "search/DictionarySearch.h"
#include "search/EntrySearch.h"
#include "store/Dictionary.h"

#include <string_view>
#include <vector>

namespace termora::testing {

inline std::vector<const TSL*> searchInVisitingOrder(const AcronymStore& store, std::string_view text,
                                                     SearchMethod method, bool same) {
    std::vector<const TSL*> records;
    for (const RecordNumber r : findRecords(store.entries(), text, method, same)) records.push_back(&store.record(r));
    return records;
}

inline std::vector<const TSL*> searchInKeyOrder(const AcronymStore& store, std::string_view text, SearchMethod method,
                                                bool same) {
    std::vector<const TSL*> records;
    const Dictionary builtInAlone(store.entries());
    for (const DictionaryHit hit : findInKeyOrder(builtInAlone, text, method, same)) {
        records.push_back(&store.record(hit.record));
    }
    return records;
}

}  // namespace termora::testing
