#pragma once
// How searches enter the history and how Back and Forward move through
// them (plain C++).

#include "views/HistoryFormat.h"

#include <cstddef>
#include <vector>

namespace termora::history {

inline constexpr std::size_t kMaxEntries = 1000;

// Adds a search to the end of entries (oldest first), the oldest dropped
// beyond kMaxEntries. The same term and method as the last search only
// update its time. While typing (Auto Search searches at every key) a term
// that grew from the last one replaces it, and one the last began with (a
// letter deleted) is not added, so a typed word leaves one entry, not one a
// letter. A term that cannot be kept changes nothing. True when entries
// changed.
bool addSearch(std::vector<HistoryEntry>& entries, HistoryEntry entry, bool whileTyping);

// The searches made in one window, and the one shown among them.
class BackForward {
public:
    // A new search: those ahead of the one shown are dropped, as a browser
    // drops the pages ahead when a link is followed.
    void add(const HistoryEntry& entry, bool whileTyping);
    // The search before or after the one shown, which becomes the one shown;
    // nothing at either end.
    const HistoryEntry* back();
    const HistoryEntry* forward();
    bool canGoBack() const { return !m_entries.empty() && m_shown > 0; }
    bool canGoForward() const { return m_shown + 1 < m_entries.size(); }

private:
    std::vector<HistoryEntry> m_entries;
    std::size_t m_shown = 0;  // an index into m_entries when it holds any
};

}  // namespace termora::history
