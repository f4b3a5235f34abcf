/*
 * Applies the rules for joining a search to a list of entries, and keeps a window's Back and
 * Forward list through those same rules, with m_shown marking the shown entry, which back and
 * forward move.
 */
#include "views/HistoryLog.h"

#include <utility>

namespace termora::history {

bool addSearch(std::vector<HistoryEntry>& entries, HistoryEntry entry, bool whileTyping) {
    if (!isKeptTerm(entry.term)) return false;
    if (!entries.empty() && entries.back().method == entry.method) {
        HistoryEntry& last = entries.back();
        if (last.term == entry.term || (whileTyping && entry.term.starts_with(last.term))) {
            last = std::move(entry);
            return true;
        }
        // For example, with "abc" last, typing back to "ab" adds nothing.
        if (whileTyping && last.term.starts_with(entry.term)) return false;
    }
    entries.push_back(std::move(entry));
    // Drops from the front, so the newest kMaxEntries stay.
    if (entries.size() > kMaxEntries) entries.erase(entries.begin(), entries.end() - kMaxEntries);
    return true;
}

void BackForward::add(const HistoryEntry& entry, bool whileTyping) {
    // The guard is needed because resizing an empty list to m_shown + 1 would add a default entry.
    if (!m_entries.empty()) m_entries.resize(m_shown + 1);
    addSearch(m_entries, entry, whileTyping);
    if (!m_entries.empty()) m_shown = m_entries.size() - 1;
}

const HistoryEntry* BackForward::back() {
    if (!canGoBack()) return nullptr;
    return &m_entries[--m_shown];
}

const HistoryEntry* BackForward::forward() {
    if (!canGoForward()) return nullptr;
    return &m_entries[++m_shown];
}

}  // namespace termora::history
