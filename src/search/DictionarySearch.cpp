/*
 * Runs a search over the built-in set and the user's set of a dictionary. findInKeyOrder keeps
 * only the built-in hits that no user entry replaces, gets the user's hits through findOwn, sorts
 * both lists by key and merges them, then moves the typed spelling forward. findUnordered joins
 * the two hit lists as found, without sorting them. Before each step reads part of the user's set,
 * that part is asked for (readScanned, readRecords, readKeyOrder), so a set read from its cache
 * must be able to supply it at that moment.
 */
#include "search/DictionarySearch.h"

#include "search/EntrySearch.h"
#include "store/KeyOrder.h"
#include "store/KeyRules.h"

#include <algorithm>

namespace termora {
namespace {

// The user's hits in record order; what the search reads of the set is
// asked for first (a set read from a cache part by part reads it then).
std::vector<RecordNumber> scanOwn(const OwnEntries& own, std::string_view text, SearchMethod method, bool sameLength) {
    if (text.empty()) return {};
    const PackedEntries& entries = own.entries();
    RecordNumber first = 0;
    RecordNumber end = entries.count();
    // The full-listing code makes findRecords add every record, so the whole set must be read
    // instead of one table.
    if (method == SearchMethod::Exact && text != kFullListingCode) {
        // Exact scans the table of the text's initial alone.
        const auto table = static_cast<std::size_t>(bucketOfKey(lowerAsciiLetters(text)));
        first = entries.tableStarts[table];
        end = entries.tableStarts[table + 1];
    }
    // The part asked for is the one findRecords scans for each method: expansions for
    // ContainingText, anagram keys for Anagram, and keys for Exact and Related.
    own.readScanned(method == SearchMethod::ContainingText ? ScannedPart::Expansions
                    : method == SearchMethod::Anagram      ? ScannedPart::AnagramKeys
                                                           : ScannedPart::Keys,
                    first, end);
    return findRecords(entries, text, method, sameLength);
}

// The user's hits in key order, with what the sort reads and every part of
// the hits asked for first.
std::vector<RecordNumber> findOwn(const OwnEntries& own, std::string_view text, SearchMethod method, bool sameLength) {
    std::vector<RecordNumber> hits = scanOwn(own, text, method, sameLength);
    own.readRecords(hits);
    // The key order is read only when sortByKey will walk it, and that is decided by the same
    // test.
    if (sortWalksKeyOrder(own.entries(), hits)) own.readKeyOrder();
    sortByKey(own.entries(), hits);
    return hits;
}

}  // namespace

std::vector<DictionaryHit> findInKeyOrder(const Dictionary& dictionary, std::string_view text, SearchMethod method,
                                          bool sameLength) {
    const PackedEntries& builtIn = dictionary.builtIn();
    const OwnEntries* own = dictionary.own();
    std::vector<RecordNumber> builtInHits = findRecords(builtIn, text, method, sameLength);
    std::vector<RecordNumber> ownHits;
    if (own != nullptr) {
        // Replaced built-in records are dropped before sorting, so the merge never sees them.
        std::erase_if(builtInHits, [&](RecordNumber r) { return own->replaces(r); });
        ownHits = findOwn(*own, text, method, sameLength);
    }
    sortByKey(builtIn, builtInHits);

    std::vector<DictionaryHit> hits;
    hits.reserve(builtInHits.size() + ownHits.size());
    // On equal keys, a replacing entry is placed at its replaced record's number. Any other user
    // entry counts as builtIn.count(), which puts it after every equal built-in key: one replacing
    // record 5 goes before built-in 7, and one that replaces nothing goes after it.
    const auto ownFirst = [&](RecordNumber o, RecordNumber b) {
        const int order = compareKeys(own->entries().key(o), builtIn.key(b));
        return order < 0 || (order == 0 && own->replacedRecord(o).value_or(builtIn.count()) < b);
    };
    auto b = builtInHits.begin();
    // A standard merge of two lists that are both sorted by key. Built-in hits that do not come
    // after o go out first.
    for (const RecordNumber o : ownHits) {
        for (; b != builtInHits.end() && !ownFirst(o, *b); ++b) hits.push_back({*b, false});
        hits.push_back({o, true});
    }
    for (; b != builtInHits.end(); ++b) hits.push_back({*b, false});
    // hit.own is only true when own is non-null, so this dereference only happens when own exists.
    putTypedSpellingFirst(hits, text, [&](DictionaryHit hit) {
        return hit.own ? own->entries().key(hit.record) : builtIn.key(hit.record);
    });
    return hits;
}

std::vector<DictionaryHit> findUnordered(const Dictionary& dictionary, std::string_view text, SearchMethod method,
                                         bool sameLength) {
    const OwnEntries* own = dictionary.own();
    std::vector<DictionaryHit> hits;
    // Unlike findOwn, this path reads neither the hits' records nor the key order.
    for (const RecordNumber r : findRecords(dictionary.builtIn(), text, method, sameLength)) {
        if (own == nullptr || !own->replaces(r)) hits.push_back({r, false});
    }
    if (own != nullptr) {
        const std::vector<RecordNumber> ownHits = scanOwn(*own, text, method, sameLength);
        hits.reserve(hits.size() + ownHits.size());
        for (const RecordNumber r : ownHits) hits.push_back({r, true});
    }
    return hits;
}

}  // namespace termora
