#pragma once
// The search history file in the user's state folder (plain C++): read
// without following a link or waiting on a fifo, written whole through a
// new file renamed over the old one.

#include "views/HistoryFormat.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace termora::history {

// The most a history file of kMaxEntries searches can hold, with room to
// spare; a longer file is not one this program wrote.
inline constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

// $XDG_STATE_HOME/termora/history.
std::string historyPath();

// The searches the file holds. A missing, damaged or foreign file (another
// user's, a link, a fifo, a folder, a longer one than kMaxFileBytes, another
// format) gives what it holds of ours, or none: the next write replaces it.
std::vector<HistoryEntry> readHistoryFile(const std::string& path);

// Writes the entries, making the file's folder private first: nothing, or
// what went wrong in the system's words.
std::optional<std::string> writeHistoryFile(const std::string& path, std::span<const HistoryEntry> entries);

// Removes the file (a missing one is fine): nothing, or what went wrong.
std::optional<std::string> removeHistoryFile(const std::string& path);

}  // namespace termora::history
