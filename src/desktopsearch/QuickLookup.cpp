#include "desktopsearch/QuickLookup.h"

#include "platform/Utf8.h"
#include "platform/Windows1252.h"
#include "search/DictionarySearch.h"
#include "search/LookupTerm.h"
#include "search/TypedTerm.h"
#include "search/Wildcards.h"
#include "store/KeyRules.h"
#include "store/Meanings.h"
#include "store/ShownLines.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace termora::desktopsearch {
namespace {

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A key as the results compare it with what was typed: without signs and
// case suffix, A to Z lowered (the packed entries keep it as anagramKey).
std::string comparedKey(std::string_view key) { return lowerAsciiLetters(StripKey(key)); }

QuickResult resultFor(const Dictionary& dictionary, DictionaryHit hit, bool sameKey) {
    return QuickResult{shownText(dictionary.key(hit)), description(dictionary.expansion(hit)), sameKey};
}

// The keys a term that found nothing may have meant, each as the first of
// its records in the result list's order (the suggestion is the key without
// letter case and case suffix).
std::vector<QuickResult> suggestedResults(const Dictionary& dictionary, const std::vector<Suggestion>& suggestions) {
    std::vector<QuickResult> results;
    for (const Suggestion& suggestion : suggestions) {
        if (results.size() == kMaxResults) break;
        const std::string name = lowerAsciiLetters(suggestion.text);
        for (const DictionaryHit hit : findInKeyOrder(dictionary, suggestion.text, SearchMethod::Exact, true)) {
            if (lowerAsciiLetters(withoutCaseSuffix(dictionary.key(hit))) != name) continue;
            results.push_back(resultFor(dictionary, hit, false));
            break;
        }
    }
    return results;
}

}  // namespace

std::optional<std::string> searchText(std::string_view typed) {
    std::string text;
    for (std::size_t at = 0; at < typed.size();) {
        if (isWhiteSpace(typed[at])) {
            while (at < typed.size() && isWhiteSpace(typed[at])) ++at;
            if (!text.empty() && at < typed.size()) text += ' ';
            continue;
        }
        text += typed[at++];
    }
    if (termProblem(text)) return std::nullopt;
    return text;
}

QuickAnswer quickResults(const std::shared_ptr<const Dictionary>& dictionary, DictionarySuggestions& suggestions,
                         std::string_view typed) {
    const std::optional<std::string> text = searchText(typed);
    if (!text || *text == kFullListingCode) return {};
    const cp1252::Conversion term = cp1252::fromUtf8(*text);
    // Text the dictionary's code page cannot write (Greek letters) is no key of it.
    if (!term.ok) return {{}, true};
    if (term.bytes.empty()) return {};

    // Exact finds the keys that begin with the text, all of which Related
    // finds too: one Related search gives both groups.
    const ForgivingResult found = findForgiving(term.bytes, [&](std::string_view searched) {
        return findInKeyOrder(*dictionary, searched, SearchMethod::Related, true);
    });
    if (found.hits.empty()) return {suggestedResults(*dictionary, suggestions.suggest(dictionary, term.bytes)), true};
    // A pattern views its text: the lowered texts are all made first.
    std::vector<std::string> lowered;
    std::vector<std::string> typedKeys;
    for (const std::string& searched : found.searched) {
        lowered.push_back(lowerAsciiLetters(searched));
        typedKeys.push_back(comparedKey(searched));
    }
    const std::vector<WildcardPattern> patterns(lowered.begin(), lowered.end());
    using Rank = std::tuple<bool, bool, int, std::size_t>;  // not Exact, not a key typed, length, place
    std::vector<std::pair<Rank, DictionaryHit>> ranked;
    ranked.reserve(found.hits.size());
    for (std::size_t place = 0; place < found.hits.size(); ++place) {
        const DictionaryHit hit = found.hits[place];
        const PackedEntries& set = dictionary->entriesOf(hit);
        const bool exact = std::ranges::any_of(patterns, [&](const WildcardPattern& pattern) {
            return pattern.matchesStartOf(set.loweredKey(hit.record));
        });
        const bool sameKey = std::ranges::find(typedKeys, set.anagramKey(hit.record)) != typedKeys.end();
        ranked.push_back({Rank{!exact, !sameKey, set.strippedLength(hit.record), place}, hit});
    }
    const auto shown = ranked.begin() + static_cast<std::ptrdiff_t>(std::min(kMaxResults, ranked.size()));
    std::partial_sort(ranked.begin(), shown, ranked.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });

    QuickAnswer answer;
    for (auto it = ranked.begin(); it != shown; ++it)
        answer.results.push_back(resultFor(*dictionary, it->second, !get<1>(it->first)));
    return answer;
}

std::optional<QuickResult> resultForKey(const Dictionary& dictionary, std::string_view key) {
    const cp1252::Conversion converted = cp1252::fromUtf8(key);
    if (!converted.ok || converted.bytes.empty()) return std::nullopt;
    const std::string& bytes = converted.bytes;
    const auto withKey = [&](const PackedEntries& set, bool own) -> std::optional<DictionaryHit> {
        for (const RecordNumber r : recordsWithKey(set, bytes)) {
            if (set.key(r) != bytes) continue;
            if (!own && dictionary.own() != nullptr && dictionary.own()->replaces(r)) continue;
            return DictionaryHit{r, own};
        }
        return std::nullopt;
    };
    std::optional<DictionaryHit> hit;
    if (dictionary.own() != nullptr) hit = withKey(dictionary.own()->entries(), true);
    if (!hit) hit = withKey(dictionary.builtIn(), false);
    if (!hit) return std::nullopt;
    return resultFor(dictionary, *hit, true);
}

namespace {
constexpr std::string_view kLeftOut = "…";
}  // namespace

std::string cutToLength(std::string_view text, std::size_t length) {
    if (utf8::length(text) <= length) return std::string(text);
    std::string_view cut = utf8::prefix(text, length - 1);
    const std::size_t blank = cut.rfind(' ');
    if (blank != std::string_view::npos && blank >= cut.size() * 3 / 4) cut = cut.substr(0, blank);
    return std::string(cut) + std::string(kLeftOut);
}

std::string description(std::string_view expansion) {
    std::string text;
    for (const std::string_view meaning : splitMeanings(expansion)) {
        const std::string shown = shownText(meaning);
        const std::string joined = text.empty() ? shown : text + "; " + shown;
        if (utf8::length(joined) <= kDescriptionLength) {
            text = joined;
            continue;
        }
        // A first meaning too long for the line is cut.
        if (text.empty()) return cutToLength(shown, kDescriptionLength);
        return text + "; " + std::string(kLeftOut);
    }
    return text;
}

double relevance(std::size_t place, bool sameKey) {
    if (sameKey) return 1.0;
    return std::max(0.1, 0.9 - 0.1 * static_cast<double>(place));
}

}  // namespace termora::desktopsearch
