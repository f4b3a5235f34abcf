#pragma once
// The search every program runs: the hits of a method over the dictionary a
// program searches (Dictionary.h), in the result list's key order. Each set
// is searched on its own (EntrySearch.h) and the two sorted lists of hits
// are merged. A built-in record that an entry of the user's replaces is left
// out; of keys equal in that order, the one that comes first in table order
// comes first, as if the user's entries stood in the tables: a replacing
// entry at the place of the record it replaces, the user's own keys after
// the built-in ones. Among keys that differ only in letter case, the one
// spelt as typed comes first (putTypedSpellingFirst).

#include "search/SearchMethod.h"
#include "store/Dictionary.h"

#include <string_view>
#include <vector>

namespace termora {

// The hits for a text in Windows-1252, followed by every record when the
// text is the full-listing code; an empty text gives no hits. Of the user's
// set it first asks for what it reads, and every part of the hits it returns
// (OwnEntries::readScanned, readRecords): a set read from its cache as
// searched throws OwnEntriesUnreadable when the cache no longer holds them.
std::vector<DictionaryHit> findInKeyOrder(const Dictionary& dictionary, std::string_view text, SearchMethod method,
                                          bool sameLength);

// The same hits in no order (the built-in ones, then the user's), for what
// needs only which they are, such as their number: of the user's set it
// reads what the scan reads alone, neither the hits' texts nor the key
// order, so that a count of a million hits costs their scan.
std::vector<DictionaryHit> findUnordered(const Dictionary& dictionary, std::string_view text, SearchMethod method,
                                         bool sameLength);

}  // namespace termora
