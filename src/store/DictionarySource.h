#pragma once
// The one owner of the dictionary a program searches (Dictionary.h), for the
// programs with an event loop: the window, shared by all its windows, and the
// desktop's search. It reads the dictionary at once (DictionaryReader.h)
// and, once asked to watch, again whenever the user's files change: a burst
// of changes (a sync, a checkout) is read once it has been quiet a while, on
// a thread of its own, so that the program goes on with the dictionary it has
// until the new one is made. Reading makes a new dictionary; whoever holds
// the old one keeps it until done (a page keeps the one its results point
// into until its next search).

#include "store/Dictionary.h"
#include "store/DictionaryReader.h"
#include "store/UserEntries.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <thread>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace termora {

class DictionarySource : public QObject {
    Q_OBJECT
public:
    explicit DictionarySource(DictionaryReader reader, QObject* parent = nullptr);
    // Waits for a reading that runs.
    ~DictionarySource() override;

    std::shared_ptr<const Dictionary> current() const { return m_current.dictionary; }

    // Reads the user's files again now, so that the next search finds what
    // was added to them. Their lines that cannot be loaded count as named.
    void reload();

    // From now on the files are read again whenever New.txt or a file of
    // dictionaries/ is added, changed, replaced or removed, and when the
    // folders appear; a burst of changes is read once.
    void watchUserFiles();

    // The lines and files that could not be loaded and wait to be named: at
    // first those of the first reading; after a change of the files, those
    // of the files as they are, when they hold a line not named before.
    // Each is taken once.
    std::vector<BadLine> takeBadLines();

signals:
    // A new dictionary is current.
    void changed();
    // A change of the files brought lines that cannot be loaded (takeBadLines).
    void badLinesFound();

private:
    void apply(DictionaryReading reading);
    void fileEvent();
    void reloadIfChanged();
    void readingDone(const std::shared_ptr<DictionaryReading>& reading, int generation);
    void watchPaths();

    const DictionaryReader m_reader;
    DictionaryReading m_current;
    std::vector<BadLine> m_named;    // as they were when last named, or taken as named
    std::vector<BadLine> m_waiting;  // to be named
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_quiet = nullptr;
    QElapsedTimer m_firstEvent;  // of the burst the timer waits out
    std::thread m_reading;       // a look at the files after a change, and their reading, while it runs
    int m_generation = 0;        // of the readings begun: a later one makes an earlier one's result old
    bool m_changedWhileReading = false;
};

}  // namespace termora
