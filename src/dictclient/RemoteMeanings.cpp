/*
 * Turns DICT definitions into the entries the programs list beside local results. meaningsOf
 * splits a definition's text into one-line meanings, headwordOf chooses the key's spelling, and
 * remoteEntries groups both by server and headword. remoteTerm prepares what a person typed before
 * any server is asked.
 */
#include "dictclient/RemoteMeanings.h"

#include "dictclient/DictProtocol.h"

#include <algorithm>

namespace termora::dictclient {
namespace {

constexpr std::string_view kBlanks = " \t";

// Blanks and tabs only; an all-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "2. ..." or "12. ...": a line that begins a numbered meaning.
bool beginsNumberedMeaning(std::string_view line) {
    std::size_t digits = 0;
    while (digits < line.size() && isDigit(line[digits])) ++digits;
    // "12. x" gives two digits followed by ". x"; "12." at the end of a line or "12.5" do not
    // count, since ". " must follow the digits.
    return digits > 0 && line.substr(digits).starts_with(". ");
}

// When text has no "\n", find gives npos and substr takes the whole text.
std::string_view firstLine(std::string_view text) { return trimmed(text.substr(0, text.find('\n'))); }

}  // namespace

std::string headwordOf(const Definition& definition) {
    const std::string_view first = firstLine(definition.text);
    // Word "atm" with first line "ATM" gives "ATM"; a first line differing in more than case
    // leaves the word as named.
    return std::string(equalIgnoringAsciiCase(first, trimmed(definition.word)) ? first : definition.word);
}

std::vector<std::string> meaningsOf(const Definition& definition) {
    std::vector<std::string> meanings;
    std::string current;
    const auto finish = [&] {
        // Empty text is never a meaning, so runs of blank lines make no empty entries.
        if (!current.empty()) meanings.push_back(std::move(current));
        current.clear();
    };
    std::string_view text = definition.text;
    // The first pass runs even on empty text; afterwards the loop stops once text is used up, so a
    // final "\n" adds no empty line.
    for (bool first = true; !text.empty() || first; first = false) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string line(trimmed(text.substr(0, end)));
        // The last line may have no "\n", where end + 1 would pass the size.
        text.remove_prefix(std::min(end + 1, text.size()));
        std::replace(line.begin(), line.end(), '\t', ' ');
        // Compared after trimming and tab replacement, and only on the first line: word "ATM" with
        // text "atm\n1. ..." skips "atm".
        if (first && equalIgnoringAsciiCase(line, trimmed(definition.word))) continue;
        if (line.empty() || beginsNumberedMeaning(line)) finish();
        if (line.empty()) continue;
        // Lines of one meaning joined by one blank: "a\n  b" gives "a b".
        current += current.empty() ? line : " " + line;
    }
    finish();
    return meanings;
}

std::vector<RemoteEntry> remoteEntries(const std::vector<ServerAnswer>& answers) {
    std::vector<RemoteEntry> entries;
    for (const ServerAnswer& answer : answers) {
        // Merging looks only at this server's entries, so one headword from two servers stays two
        // entries.
        const std::size_t serverStart = entries.size();
        const std::string source = answer.server.text();
        for (const Definition& definition : answer.definitions) {
            std::vector<std::string> meanings = meaningsOf(definition);
            // A definition with nothing after its headword line adds no entry.
            if (meanings.empty()) continue;
            std::string key = headwordOf(definition);
            const auto same = std::find_if(entries.begin() + std::ptrdiff_t(serverStart), entries.end(),
                                           [&](const RemoteEntry& entry) { return entry.key == key; });
            if (same == entries.end()) {
                entries.push_back({std::move(key), source, std::move(meanings)});
            } else {
                same->meanings.insert(same->meanings.end(), meanings.begin(), meanings.end());
            }
        }
    }
    return entries;
}

std::optional<std::string> remoteTerm(std::string_view typed) {
    std::string_view term = trimmed(typed);
    while (term.ends_with('?')) term.remove_suffix(1);
    term = trimmed(term);
    // A "?" left inside, as in "a?b", or any "*", makes the term a wildcard.
    if (term.empty() || term.find_first_of("*?") != std::string_view::npos) return std::nullopt;
    return std::string(term);
}

}  // namespace termora::dictclient
