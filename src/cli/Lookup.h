#pragma once
// The lookup itself: search, order, filter and print the hits.

#include "cli/LookupOptions.h"
#include "cli/OutputBuffer.h"
#include "store/Dictionary.h"
#include "store/ShownLines.h"

#include <string_view>
#include <vector>

namespace termora::cli {

// The hits for a term already converted to Windows-1252, in the result
// list's order, of the chosen length only.
std::vector<DictionaryHit> lookUp(const Dictionary& dictionary, const LookupOptions& options,
                                  std::string_view term1252);

// Puts the answer for hits in key order into the output: a line per hit in
// the chosen form (UTF-8), or the line with their number. The built-in hits
// are printed from shown, the built-in entries' lines made at build time;
// the output may keep pieces of them until it is flushed.
void printHits(const Dictionary& dictionary, const ShownLines& shown, OutputForm form,
               const std::vector<DictionaryHit>& hits, OutputBuffer& out);

}  // namespace termora::cli
