#include "store/DictionarySource.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <malloc.h>

namespace termora {
namespace {

// A burst of changes is read once it has been quiet this long, or this long
// after it began when it goes on.
constexpr int kQuietMs = 200;
constexpr qint64 kLongestWaitMs = 2000;

// True when lines holds a line that named does not.
bool holdsUnnamed(std::vector<BadLine> lines, std::vector<BadLine> named) {
    std::sort(lines.begin(), lines.end());
    std::sort(named.begin(), named.end());
    return !std::includes(named.begin(), named.end(), lines.begin(), lines.end());
}

// Makes the watcher watch the paths, no more and no less. A path it watches
// already keeps its watch, so that no change to it goes unseen while the
// others are added.
void watchOnly(QFileSystemWatcher& watcher, const std::vector<std::string>& paths) {
    QStringList wanted;
    for (const std::string& path : paths) wanted.append(QFile::decodeName(QByteArray::fromStdString(path)));
    const QSet<QString> wantedSet(wanted.begin(), wanted.end());
    QStringList gone;
    QSet<QString> watched;
    for (const QString& path : watcher.files() + watcher.directories()) {
        if (wantedSet.contains(path)) {
            watched.insert(path);
        } else {
            gone.append(path);
        }
    }
    QStringList added;
    for (const QString& path : wanted) {
        if (!watched.contains(path)) added.append(path);
    }
    if (!gone.isEmpty()) watcher.removePaths(gone);
    if (!added.isEmpty()) watcher.addPaths(added);
}

}  // namespace

DictionarySource::DictionarySource(DictionaryReader reader, QObject* parent)
    : QObject(parent), m_reader(std::move(reader)) {
    apply(m_reader.read());
    m_waiting = m_current.badLines;
    m_named = m_current.badLines;
}

DictionarySource::~DictionarySource() {
    if (m_reading.joinable()) m_reading.join();
}

void DictionarySource::reload() {
    if (!m_reader.readsUserFiles()) return;
    ++m_generation;  // what a reading that runs finds is older
    apply(m_reader.read());
    m_named = m_current.badLines;
    emit changed();
}

std::vector<BadLine> DictionarySource::takeBadLines() { return std::exchange(m_waiting, {}); }

void DictionarySource::watchUserFiles() {
    if (!m_reader.readsUserFiles() || m_watcher != nullptr) return;
    m_watcher = new QFileSystemWatcher(this);
    m_quiet = new QTimer(this);
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(kQuietMs);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &DictionarySource::fileEvent);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DictionarySource::fileEvent);
    connect(m_quiet, &QTimer::timeout, this, &DictionarySource::reloadIfChanged);
    watchPaths();
}

void DictionarySource::apply(DictionaryReading reading) {
    m_current = std::move(reading);
    // The files' bytes and the work of packing them are gone: many small
    // pieces the allocator would otherwise keep for the program's life.
    ::malloc_trim(0);
    if (m_watcher != nullptr) watchPaths();
}

void DictionarySource::fileEvent() {
    // Each event of a burst puts the reading off, up to a limit.
    if (!m_quiet->isActive()) m_firstEvent.start();
    if (m_firstEvent.elapsed() < kLongestWaitMs) m_quiet->start();
}

void DictionarySource::reloadIfChanged() {
    // One reading at a time: a change during one is looked at once it ends.
    if (m_reading.joinable()) {
        m_changedWhileReading = true;
        return;
    }
    // Watched first, so that a change after the look below is seen too.
    watchPaths();
    // Looking at many files, and reading and packing a large set the first
    // time, take a while: the program goes on meanwhile.
    const int generation = ++m_generation;
    DictionaryReading lastRead{nullptr, {}, m_current.fingerprint, m_current.settled};
    m_reading = std::thread([this, generation, lastRead = std::move(lastRead)] {
        std::shared_ptr<DictionaryReading> reading;
        if (m_reader.changedSince(lastRead)) reading = std::make_shared<DictionaryReading>(m_reader.read());
        QMetaObject::invokeMethod(
            this, [this, reading, generation] { readingDone(reading, generation); }, Qt::QueuedConnection);
    });
}

void DictionarySource::readingDone(const std::shared_ptr<DictionaryReading>& reading, int generation) {
    m_reading.join();
    // Nothing, when the files were as they had been read.
    if (reading && generation == m_generation) {
        apply(std::move(*reading));
        emit changed();
        // One message for a change that brings lines not named before; none
        // for a change that only mends lines, nor for the same lines again.
        if (holdsUnnamed(m_current.badLines, m_named)) {
            m_waiting = m_current.badLines;
            emit badLinesFound();
        }
        m_named = m_current.badLines;
    }
    if (std::exchange(m_changedWhileReading, false) || generation != m_generation) reloadIfChanged();
}

void DictionarySource::watchPaths() { watchOnly(*m_watcher, m_reader.pathsToWatch()); }

}  // namespace termora
