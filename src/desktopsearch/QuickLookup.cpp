#include "desktopsearch/QuickLookup.h"

#include "platform/Utf8.h"
#include "platform/Windows1252.h"
#include "search/DictionarySearch.h"
#include "search/LookupTerm.h"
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

QuickResult resultFor(const Dictionary& dictionary, DictionaryHit hit, std::string_view typedKey) {
    const PackedEntries& set = dictionary.entriesOf(hit);
    return QuickResult{shownText(set.key(hit.record)), description(set.expansion(hit.record)),
                       set.anagramKey(hit.record) == typedKey};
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

std::vector<QuickResult> quickResults(const Dictionary& dictionary, std::string_view typed) {
    const std::optional<std::string> text = searchText(typed);
    if (!text || *text == kFullListingCode) return {};
    const cp1252::Conversion term = cp1252::fromUtf8(*text);
    if (!term.ok || term.bytes.empty()) return {};

    // Exact finds the keys that begin with the text, all of which Related
    // finds too: one Related search gives both groups.
    const std::vector<DictionaryHit> related = findInKeyOrder(dictionary, term.bytes, SearchMethod::Related, true);
    const std::string lowered = lowerAsciiLetters(term.bytes);
    const WildcardPattern pattern(lowered);
    const std::string typedKey = comparedKey(term.bytes);
    using Rank = std::tuple<bool, bool, int, std::size_t>;  // not Exact, not the key typed, length, place
    std::vector<std::pair<Rank, DictionaryHit>> ranked;
    ranked.reserve(related.size());
    for (std::size_t place = 0; place < related.size(); ++place) {
        const DictionaryHit hit = related[place];
        const PackedEntries& set = dictionary.entriesOf(hit);
        const bool exact = pattern.matchesStartOf(set.loweredKey(hit.record));
        const bool sameKey = set.anagramKey(hit.record) == typedKey;
        ranked.push_back({Rank{!exact, !sameKey, set.strippedLength(hit.record), place}, hit});
    }
    const auto shown = ranked.begin() + static_cast<std::ptrdiff_t>(std::min(kMaxResults, ranked.size()));
    std::partial_sort(ranked.begin(), shown, ranked.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<QuickResult> results;
    for (auto it = ranked.begin(); it != shown; ++it) results.push_back(resultFor(dictionary, it->second, typedKey));
    return results;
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
    return resultFor(dictionary, *hit, comparedKey(bytes));
}

std::string description(std::string_view expansion) {
    static constexpr std::string_view kLeftOut = "…";
    std::string text;
    for (const std::string_view meaning : splitMeanings(expansion)) {
        const std::string shown = shownText(meaning);
        const std::string joined = text.empty() ? shown : text + "; " + shown;
        if (utf8::length(joined) <= kDescriptionLength) {
            text = joined;
            continue;
        }
        if (text.empty()) {
            // A first meaning too long for the line is cut, at a blank when one is near.
            std::string_view cut = utf8::prefix(shown, kDescriptionLength - 1);
            const std::size_t blank = cut.rfind(' ');
            if (blank != std::string_view::npos && blank >= cut.size() * 3 / 4) cut = cut.substr(0, blank);
            return std::string(cut) + std::string(kLeftOut);
        }
        return text + "; " + std::string(kLeftOut);
    }
    return text;
}

double relevance(std::size_t place, bool sameKey) {
    if (sameKey) return 1.0;
    return std::max(0.1, 0.9 - 0.1 * static_cast<double>(place));
}

}  // namespace termora::desktopsearch
