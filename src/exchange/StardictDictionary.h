#pragma once
// A StarDict dictionary of the entries (version 2.4.2, as GoldenDict, sdcv
// and KOReader read it): one article per key, plain text (type "m"), its
// meanings one a line, numbered when there are several. The word list
// (.idx) and the synonyms (.syn: other spellings a reader may type, see
// KeyVariants.h) are sorted as StarDict searches them: ignoring the case of
// A to Z first, then byte by byte.

#include "exchange/ExportEntries.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace termora::exchange {

struct StardictDictionary {
    std::string ifo;   // NAME.ifo
    std::string idx;   // NAME.idx
    std::string syn;   // NAME.syn, when there are synonyms
    std::string dict;  // NAME.dict, before dictzip
    std::size_t synonyms = 0;
};

// StarDict's order of words: negative, 0 or positive as a comes before,
// with or after b.
int stardictCompare(std::string_view a, std::string_view b);

StardictDictionary makeStardictDictionary(const EntrySource& entries, const DictionaryDescription& description);

}  // namespace termora::exchange
