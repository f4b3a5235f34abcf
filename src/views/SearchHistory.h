#pragma once
// The user's search history, one for the program while any dictionary page
// holds it: the searches of every window kept in the history file, written
// a moment after they are made (and when the last page goes), the recent
// terms the search box offers, and the setting to keep none.

#include "views/HistoryFormat.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace termora {

class SearchHistory : public QObject {
    Q_OBJECT
public:
    // The program's history, read from the file when no page held it.
    static std::shared_ptr<SearchHistory> shared();

    explicit SearchHistory(std::string path);
    ~SearchHistory() override;

    // Whether searches are kept; off, nothing is added or written. Stored
    // in the settings (turning it on or off throws UserError when they
    // cannot be written).
    bool keeping() const { return m_keeping; }
    void setKeeping(bool keep);

    void add(history::HistoryEntry entry, bool whileTyping);
    // Forgets every search and removes the file.
    void clear();
    // The terms searched, most recent first, each once whatever its letter
    // case.
    QStringList recentTerms() const;

signals:
    void changed();

private:
    void save();

    std::string m_path;
    std::vector<history::HistoryEntry> m_entries;
    bool m_keeping = true;
    QTimer m_saveTimer;
};

// The entries' terms, the most recent first, each once: a term already
// listed in another letter case is left out.
QStringList recentTerms(std::span<const history::HistoryEntry> entries);

}  // namespace termora
