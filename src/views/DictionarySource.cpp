#include "views/DictionarySource.h"

#include "platform/AppPaths.h"
#include "store/UserEntriesCache.h"
#include "store/UserFiles.h"

#include <QApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <malloc.h>

namespace termora {
namespace {

// A burst of changes is read once it has been quiet this long, or this long
// after it began when it goes on.
constexpr int kSettleMs = 200;
constexpr qint64 kLongestWaitMs = 2000;

// True when lines holds a line that told does not.
bool holdsUntold(std::vector<BadLine> lines, std::vector<BadLine> told) {
    std::sort(lines.begin(), lines.end());
    std::sort(told.begin(), told.end());
    return !std::includes(told.begin(), told.end(), lines.begin(), lines.end());
}

}  // namespace

DictionarySource::DictionarySource(const AcronymStore& builtIn, QObject* parent)
    : QObject(parent), m_builtIn(builtIn), m_current(std::make_shared<const Dictionary>(builtIn)) {}

DictionarySource::DictionarySource(const AcronymStore& builtIn, std::string userFolder, std::string cacheFolder,
                                   QObject* parent)
    : QObject(parent), m_builtIn(builtIn), m_userFolder(std::move(userFolder)), m_cacheFolder(std::move(cacheFolder)) {
    apply(read());
    m_waiting = m_badLines;
    m_told = m_badLines;
}

DictionarySource::~DictionarySource() {
    if (m_reader.joinable()) m_reader.join();
}

void DictionarySource::reload() {
    if (!m_userFolder) return;
    ++m_generation;  // what a reading that runs finds is older
    apply(read());
    m_told = m_badLines;
    emit changed();
}

std::vector<BadLine> DictionarySource::takeBadLines() { return std::exchange(m_waiting, {}); }

void DictionarySource::watchUserFiles() {
    if (!m_userFolder || m_watcher != nullptr) return;
    m_watcher = new QFileSystemWatcher(this);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &DictionarySource::fileEvent);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DictionarySource::fileEvent);
    connect(m_settle, &QTimer::timeout, this, &DictionarySource::reloadIfChanged);
    watchPaths();
}

DictionarySource::Reading DictionarySource::read() const {
    usercache::LoadedEntries loaded = usercache::load(m_builtIn.entries(), *m_userFolder, m_cacheFolder);
    return {std::make_shared<const Dictionary>(m_builtIn, std::move(loaded.own)), std::move(loaded.badLines),
            std::move(loaded.fingerprint), loaded.settled};
}

void DictionarySource::apply(Reading reading) {
    m_current = std::move(reading.dictionary);
    m_badLines = std::move(reading.badLines);
    m_fingerprint = std::move(reading.fingerprint);
    m_settled = reading.settled;
    // The files' bytes and the work of packing them are gone: many small
    // pieces the allocator would otherwise keep for the program's life.
    ::malloc_trim(0);
    if (m_watcher != nullptr) watchPaths();
}

void DictionarySource::fileEvent() {
    // Each event of a burst puts the reading off, up to a limit.
    if (!m_settle->isActive()) m_firstEvent.start();
    if (m_firstEvent.elapsed() < kLongestWaitMs) m_settle->start();
}

void DictionarySource::reloadIfChanged() {
    // Not under an open dialog, which may be adding to the files or telling
    // of bad lines already: once it is closed.
    if (QApplication::activeModalWidget() != nullptr) {
        m_settle->start();
        return;
    }
    // One reading at a time: a change during one is looked at once it ends.
    if (m_reader.joinable()) {
        m_changedWhileReading = true;
        return;
    }
    // Watched first, so that a change after the look below is seen too.
    watchPaths();
    if (m_settled && userfiles::survey(*m_userFolder).fingerprint == m_fingerprint) return;
    // A large set takes a while to read and pack the first time; the window
    // goes on meanwhile.
    const int generation = ++m_generation;
    m_reader = std::thread([this, generation] {
        auto reading = std::make_shared<Reading>(read());
        QMetaObject::invokeMethod(
            this, [this, reading, generation] { readingDone(reading, generation); }, Qt::QueuedConnection);
    });
}

void DictionarySource::readingDone(const std::shared_ptr<Reading>& reading, int generation) {
    m_reader.join();
    if (generation == m_generation) {
        apply(std::move(*reading));
        emit changed();
        // One message for a change that brings lines not told before; none
        // for a change that only mends lines, nor for the same lines again.
        if (holdsUntold(m_badLines, m_told)) {
            m_waiting = m_badLines;
            emit badLinesFound();
        }
        m_told = m_badLines;
    }
    if (std::exchange(m_changedWhileReading, false) || generation != m_generation) reloadIfChanged();
}

void DictionarySource::watchPaths() {
    paths::watchUserFiles(*m_watcher, QFile::decodeName(QByteArray::fromStdString(*m_userFolder)));
}

}  // namespace termora
