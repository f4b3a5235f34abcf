#pragma once
// Where the dictionary pages get the dictionary they search: the built-in
// store with the user's own entries, read from the user's files (UserFiles.h)
// through their cache (UserEntriesCache.h) and shared by every window.
// Reading the files again makes a new dictionary; a page keeps the one its
// results point into until its next search. Watching the files, the source
// reads them again once a burst of changes has settled, so that a folder a
// sync tool keeps up to date is searched as it is now; that reading runs
// beside the window, which searches the dictionary it has until the new one
// is made.

#include "store/Dictionary.h"
#include "store/UserEntries.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace termora {

class DictionarySource : public QObject {
    Q_OBJECT
public:
    // The built-in store alone.
    explicit DictionarySource(const AcronymStore& builtIn, QObject* parent = nullptr);
    // The built-in store with the entries of the user's files in the data
    // folder, kept in a cache in the cache folder (both with their trailing
    // separators).
    DictionarySource(const AcronymStore& builtIn, std::string userFolder, std::string cacheFolder,
                     QObject* parent = nullptr);
    // Waits for a reading that runs.
    ~DictionarySource() override;

    std::shared_ptr<const Dictionary> current() const { return m_current; }

    // Reads the user's files again, so that the next search finds what was
    // added to them. Lines that cannot be loaded were told already.
    void reload();

    // From now on the files are read again whenever New.txt or a file of
    // dictionaries/ is added, changed, replaced or removed, and when the
    // folders appear; a burst of changes (a sync, a checkout) is read once.
    void watchUserFiles();

    // The lines and files that could not be loaded and wait to be told: at
    // first those of the first reading; after a change of the files, those
    // of the files as they are, when they name a line not told before.
    // Each is taken once.
    std::vector<BadLine> takeBadLines();

signals:
    // A new dictionary is current.
    void changed();
    // A change of the files brought lines that cannot be loaded (takeBadLines).
    void badLinesFound();

private:
    // What a reading of the files makes.
    struct Reading {
        std::shared_ptr<const Dictionary> dictionary;
        std::vector<BadLine> badLines;
        std::string fingerprint;
        bool settled = false;
    };
    Reading read() const;
    void apply(Reading reading);
    void fileEvent();
    void reloadIfChanged();
    void readingDone(const std::shared_ptr<Reading>& reading, int generation);
    void watchPaths();

    const AcronymStore& m_builtIn;
    std::optional<std::string> m_userFolder;
    std::string m_cacheFolder;
    std::shared_ptr<const Dictionary> m_current;
    std::string m_fingerprint;        // of the files the current dictionary was read from
    bool m_settled = false;           // known to hold what those files hold while it stays
    std::vector<BadLine> m_badLines;  // of the files as they were read last
    std::vector<BadLine> m_told;      // as they were when last told, or taken as told
    std::vector<BadLine> m_waiting;   // to be told
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_settle = nullptr;
    QElapsedTimer m_firstEvent;  // of the burst the timer waits out
    std::thread m_reader;        // a reading after a change, while it runs
    int m_generation = 0;        // of the readings begun: a later one makes an earlier one's result old
    bool m_changedWhileReading = false;
};

}  // namespace termora
