/*
 * Turns the record numbers that findRecords returns for the store's packed entries into pointers
 * to the store's records. The key-order variant first sorts those numbers by key and then moves
 * the typed spelling forward. The dictionary variant gets its hits already ordered from
 * findInKeyOrder, over the built-in entries and the user's, and maps each hit through the
 * dictionary.
 */
#include "search/SearchRun.h"

#include "search/DictionarySearch.h"
#include "search/EntrySearch.h"
#include "store/KeyOrder.h"

#include <algorithm>

namespace termora {
namespace {

// Keeps the order of numbers. The pointers are the addresses of what store.record returns, so they
// last only as long as the store keeps those records.
std::vector<const TSL*> recordsOf(const AcronymStore& store, const std::vector<RecordNumber>& numbers) {
    std::vector<const TSL*> records;
    records.reserve(numbers.size());
    for (const RecordNumber number : numbers) records.push_back(&store.record(number));
    return records;
}

}  // namespace

std::vector<const TSL*> runSearch(const AcronymStore& store, std::string_view text, SearchMethod method,
                                  bool sameLength) {
    return recordsOf(store, findRecords(store.entries(), text, method, sameLength));
}

std::vector<const TSL*> runSearchInKeyOrder(const AcronymStore& store, std::string_view text, SearchMethod method,
                                            bool sameLength) {
    std::vector<RecordNumber> numbers = findRecords(store.entries(), text, method, sameLength);
    // Sorting comes first so that keys differing only in letter case stand together when
    // putTypedSpellingFirst brings the typed spelling to the front among them.
    sortByKey(store.entries(), numbers);
    putTypedSpellingFirst(numbers, text, [&](RecordNumber r) { return store.entries().key(r); });
    return recordsOf(store, numbers);
}

std::vector<const TSL*> runSearchInKeyOrder(const Dictionary& dictionary, std::string_view text, SearchMethod method,
                                            bool sameLength) {
    const std::vector<DictionaryHit> hits =
        findInKeyOrder(dictionary.builtIn().entries(), dictionary.own(), text, method, sameLength);
    std::vector<const TSL*> records;
    records.reserve(hits.size());
    for (const DictionaryHit hit : hits) records.push_back(&dictionary.record(hit));
    return records;
}

void sortByKey(std::vector<const TSL*>& records) {
    // Being stable, it keeps records whose keys keyLess finds equal in the order they arrived.
    std::stable_sort(records.begin(), records.end(), [](const TSL* a, const TSL* b) { return keyLess(a->S, b->S); });
}

}  // namespace termora
