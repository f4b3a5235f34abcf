#pragma once
// The search history file's text (plain C++): a first line that names the
// format, then one line a search, oldest first: the time in UTC
// ("2026-12-13T22:35:23Z"), the method's name and the term, separated by
// tabs; a backslash, tab, line feed or carriage return in a term is written
// as "\\", "\t", "\n" or "\r".

#include "search/SearchMethod.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace termora::history {

// One search of the window: when, how and what (UTF-8).
struct HistoryEntry {
    std::int64_t time = 0;  // seconds since 1970-01-01 UTC
    SearchMethod method = SearchMethod::Exact;
    std::string term;
    bool operator==(const HistoryEntry&) const = default;
};

inline constexpr std::string_view kFirstLine = "Termora search history 1";

// "Exact", "Related", "Containing Text", "Anagram", and back.
std::string_view methodName(SearchMethod method);
std::optional<SearchMethod> methodNamed(std::string_view name);

// The time as "YYYY-MM-DDThh:mm:ssZ", and back (nothing for another form or
// a date that does not exist).
std::string isoTime(std::int64_t time);
std::optional<std::int64_t> parseIsoTime(std::string_view text);

// Whether a term can be kept: not empty, well-formed UTF-8 of at most
// kMaxTermLength characters.
bool isKeptTerm(std::string_view term);

std::string historyText(std::span<const HistoryEntry> entries);

// The entries of a history file's text. A text that does not begin with the
// format's first line is another program's file and gives none; a line
// that is not a search as historyText writes it is left out.
std::vector<HistoryEntry> readHistoryText(std::string_view text);

}  // namespace termora::history
