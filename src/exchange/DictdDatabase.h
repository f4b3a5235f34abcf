#pragma once
// A dictd database of the entries, as dictfmt makes one with the options
// --utf8 --allchars --index-keep-orig: UTF-8 articles, headwords that keep
// their signs and letter case (AT&T, I/O) and are found ignoring case. Keys
// that differ only in letter case ("AC [1]", "Ac [2]") share one headword,
// spelt as the first of them, whose article lists every spelling with its
// meanings:
//
//   AC
//      1. alternating current
//      2. ...
//   Ac
//      actinium
//
// Besides the articles, the database holds the entries dictd reads about
// it: 00-database-short (SHOW DB), -info (SHOW INFO), -url, -utf8,
// -allchars and -alphabet (the characters of the headwords, for its
// spelling suggestions). A key that dictd would take for one of these
// ("00-database-info", "00databaseinfo") is left out.

#include "exchange/ExportEntries.h"

#include <string>

namespace termora::exchange {

struct DictdDatabase {
    std::string index;  // NAME.index
    std::string dict;   // NAME.dict, before dictzip
};

DictdDatabase makeDictdDatabase(const EntrySource& entries, const DictionaryDescription& description);

}  // namespace termora::exchange
