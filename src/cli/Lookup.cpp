/*
 * Turns a typed term into hits and prints them in one of four forms. answerTerm tries the term's
 * readings through lookUp, which picks an unordered or key-ordered search and applies the length
 * filter; it fills suggestions only when no reading finds anything. printAnswer hands the hits to
 * printHits and may add a JSON suggestions object. Plain lines for built-in entries are cut from
 * the prebuilt ShownLines text, while the user's entries and every JSON field are converted on the
 * spot.
 */
#include "cli/Lookup.h"

#include "cli/JsonText.h"
#include "platform/Windows1252.h"
#include "search/DictionarySearch.h"
#include "search/TypedTerm.h"
#include "store/Meanings.h"

#include <algorithm>
#include <string>

namespace termora::cli {
namespace {

void appendJsonString(std::string& out, std::string_view bytes) {
    out += '"';
    appendJsonText(out, bytes);
    out += '"';
}

void printJson(const Dictionary& dictionary, const std::vector<DictionaryHit>& hits, std::string_view note,
               OutputBuffer& out) {
    // One buffer serves every hit: each object is assigned afresh, appended to the output, then
    // overwritten by the next.
    std::string text;
    for (const DictionaryHit hit : hits) {
        text = "{\"key\": ";
        appendJsonString(text, dictionary.key(hit));
        text += ", \"meanings\": [";
        const char* separator = "";
        // Each meaning split out of the expansion becomes one array element; the separator is
        // empty before the first, so the array never starts with a comma.
        for (const std::string_view meaning : splitMeanings(dictionary.expansion(hit))) {
            text += separator;
            appendJsonString(text, meaning);
            separator = ", ";
        }
        text += ']';
        if (!note.empty()) {
            text += ", \"note\": ";
            appendJsonString(text, note);
        }
        text += "}\n";
        out.append(text);
    }
}

// Built-in hits next to each other in key order go out as one piece of the
// shown lines; the user's are converted one by one.
void printLines(const Dictionary& dictionary, const ShownLines& shown, bool keysOnly,
                const std::vector<DictionaryHit>& hits, OutputBuffer& out) {
    // The keys-only form has its own text and start table; positions maps a built-in record to its
    // line number in either.
    const std::string_view lines = keysOnly ? shown.keys : shown.lines;
    const auto starts = keysOnly ? shown.keyStarts : shown.lineStarts;
    const auto positions = shown.positions;
    for (std::size_t i = 0; i < hits.size();) {
        // User entries have no prebuilt line, so key and expansion are converted here, with the
        // tab and the newline added.
        if (hits[i].own) {
            std::string line = shownText(dictionary.key(hits[i]));
            if (!keysOnly) line.append(1, '\t').append(shownText(dictionary.expansion(hits[i])));
            out.append(line.append(1, '\n'));
            ++i;
            continue;
        }
        const std::uint32_t first = positions[hits[i].record];
        std::uint32_t end = first + 1;
        for (++i; i < hits.size() && !hits[i].own && positions[hits[i].record] == end; ++i) ++end;
        // The piece points into shown, which must outlive the output until it is flushed.
        out.appendLasting(lines.substr(starts[first], starts[end] - starts[first]));
    }
}

}  // namespace

std::vector<DictionaryHit> lookUp(const Dictionary& dictionary, const LookupOptions& options,
                                  std::string_view term1252) {
    // A count needs neither the hits' order nor their texts; the length
    // filter reads each hit's key.
    if (options.form == OutputForm::Count && options.length == 0) {
        return findUnordered(dictionary, term1252, options.method, options.sameLength);
    }
    std::vector<DictionaryHit> hits = findInKeyOrder(dictionary, term1252, options.method, options.sameLength);
    if (options.length != 0) {
        // A hit stays only when its key's stripped length equals options.length exactly; erasing
        // keeps the others in key order.
        std::erase_if(hits, [&](DictionaryHit hit) {
            return dictionary.entriesOf(hit).strippedLength(hit.record) != options.length;
        });
    }
    return hits;
}

Answer answerTerm(const std::shared_ptr<const Dictionary>& dictionary, DictionarySuggestions& suggestions,
                  const LookupOptions& options, std::string_view typed1252) {
    // The lambda lets findForgiving run the same lookUp, with the same method and filters, on each
    // reading it tries; found.note tells what was searched instead.
    ForgivingResult found =
        findForgiving(typed1252, [&](std::string_view text) { return lookUp(*dictionary, options, text); });
    Answer answer{std::move(found.hits), std::move(found.note), {}};
    // Suggestions are computed only for an empty answer, so a term with hits never pays for the
    // nearest-key search.
    if (answer.hits.empty()) answer.suggestions = suggestions.suggest(dictionary, typed1252);
    return answer;
}

std::string noteLine(const Answer& answer) { return cp1252::toUtf8(answer.note); }

std::string suggestionLine(const Answer& answer, std::string_view termUtf8) {
    // No suggestions gives an empty line; otherwise, for example, "no entry for ASAPP; did you
    // mean: ASAP, ..." with the term taken as UTF-8 already and each suggestion converted.
    if (answer.suggestions.empty()) return {};
    std::string line = "no entry for " + std::string(termUtf8) + "; did you mean: ";
    const char* separator = "";
    for (const Suggestion& suggestion : answer.suggestions) {
        line.append(separator).append(cp1252::toUtf8(suggestion.text));
        separator = ", ";
    }
    return line;
}

void printAnswer(const Dictionary& dictionary, const ShownLines& shown, OutputForm form, const Answer& answer,
                 OutputBuffer& out) {
    printHits(dictionary, shown, form, answer.hits, out, answer.note);
    // The suggestions object is added only in JSON form, only for a term without hits and only
    // when there are suggestions.
    if (form != OutputForm::Json || !answer.hits.empty() || answer.suggestions.empty()) return;
    std::string text = "{\"suggestions\": [";
    const char* separator = "";
    for (const Suggestion& suggestion : answer.suggestions) {
        text += separator;
        appendJsonString(text, suggestion.text);
        separator = ", ";
    }
    out.append(text.append("]}\n"));
}

void printHits(const Dictionary& dictionary, const ShownLines& shown, OutputForm form,
               const std::vector<DictionaryHit>& hits, OutputBuffer& out, std::string_view note) {
    switch (form) {
        case OutputForm::Lines:
        case OutputForm::KeysOnly: printLines(dictionary, shown, form == OutputForm::KeysOnly, hits, out); return;
        case OutputForm::Json: printJson(dictionary, hits, note, out); return;
        // A count prints its number even when it is zero, as the line "0".
        case OutputForm::Count: out.append(std::to_string(hits.size()) + "\n"); return;
    }
}

}  // namespace termora::cli
