#pragma once
// The lookup itself: search, order, filter and print the hits.

#include "cli/LookupOptions.h"
#include "cli/OutputBuffer.h"
#include "search/DictionarySuggestions.h"
#include "store/Dictionary.h"
#include "store/ShownLines.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace termora::cli {

// The hits for a term already converted to Windows-1252, in the result
// list's order, of the chosen length only; for a count (OutputForm::Count
// without a length) in no order.
std::vector<DictionaryHit> lookUp(const Dictionary& dictionary, const LookupOptions& options,
                                  std::string_view term1252);

// The answer for a term as typed (Windows-1252): the hits of the first of
// its readings that finds any (search/TypedTerm.h), each reading searched by
// lookUp, and what to say about the texts searched; when nothing is found,
// the nearest keys instead.
struct Answer {
    std::vector<DictionaryHit> hits;
    std::string note;
    std::vector<Suggestion> suggestions;
};

Answer answerTerm(const std::shared_ptr<const Dictionary>& dictionary, DictionarySuggestions& suggestions,
                  const LookupOptions& options, std::string_view typed1252);

// The messages for standard error about an answer for the term (UTF-8): the
// note, or the keys it may have meant; none when there is nothing to say.
std::string noteLine(const Answer& answer);
std::string suggestionLine(const Answer& answer, std::string_view termUtf8);

// Puts the answer into the output: its hits (printHits) and, with --json,
// for a term without hits one object {"suggestions": [...]} when there are
// any.
void printAnswer(const Dictionary& dictionary, const ShownLines& shown, OutputForm form, const Answer& answer,
                 OutputBuffer& out);

// Puts the answer for hits into the output: a line per hit in
// the chosen form (UTF-8), or the line with their number. The built-in hits
// are printed from shown, the built-in entries' lines made at build time;
// the output may keep pieces of them until it is flushed. A note, when not
// empty, is the "note" field of each JSON object.
void printHits(const Dictionary& dictionary, const ShownLines& shown, OutputForm form,
               const std::vector<DictionaryHit>& hits, OutputBuffer& out, std::string_view note = {});

}  // namespace termora::cli
