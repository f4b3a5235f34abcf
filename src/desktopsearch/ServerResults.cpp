/*
 * Decides when the DICT servers are asked and turns their entries into quick results. serverTerm
 * gives a term only after the dictionary missed, and only when the cleaned remote term is long
 * enough. withServerResults puts the servers' entries before the dictionary's suggestions,
 * skipping keys already given, up to kMaxResults.
 */
#include "desktopsearch/ServerResults.h"

#include "dictclient/DictProtocol.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace termora::desktopsearch {

std::optional<std::string> serverTerm(const QuickAnswer& local, std::string_view typed) {
    if (!local.missed) return std::nullopt;
    const std::optional<std::string> text = searchText(typed);
    if (!text) return std::nullopt;
    std::optional<std::string> term = dictclient::remoteTerm(*text);
    // Terms shorter than kShortestServerTerm characters, or ones remoteTerm rejects, are not sent.
    if (!term || utf8::length(*term) < kShortestServerTerm) return std::nullopt;
    return term;
}

QuickResult serverResult(const dictclient::RemoteEntry& entry, std::string_view term) {
    const std::string from = " (" + entry.source + ")";
    // The meaning gets the line less the source suffix, but never less than half the line. For
    // example, a 5-character " (wn)" leaves 95 of 100; a 70-character suffix still leaves 50.
    const std::size_t room = kDescriptionLength - std::min(kDescriptionLength / 2, utf8::length(from));
    // An entry without meanings shows only its source name.
    const std::string shown = entry.meanings.empty() ? entry.source : cutToLength(entry.meanings.front(), room) + from;
    return QuickResult{entry.key, shown, dictclient::equalIgnoringAsciiCase(entry.key, term)};
}

std::vector<QuickResult> withServerResults(const std::vector<dictclient::RemoteEntry>& entries, std::string_view term,
                                           const std::vector<QuickResult>& suggested) {
    std::vector<QuickResult> results;
    const auto given = [&](const std::string& key) {
        return std::ranges::any_of(results, [&](const QuickResult& result) { return result.key == key; });
    };
    for (const dictclient::RemoteEntry& entry : entries) {
        // Server entries come first. A key already given is skipped, so a key repeated by the
        // servers or the suggestions shows once.
        if (results.size() == kMaxResults) return results;
        if (!given(entry.key)) results.push_back(serverResult(entry, term));
    }
    for (const QuickResult& result : suggested) {
        if (results.size() == kMaxResults) break;
        if (!given(result.key)) results.push_back(result);
    }
    return results;
}

}  // namespace termora::desktopsearch
