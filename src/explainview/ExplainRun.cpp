/*
 * Runs each reading on a QtConcurrent worker. start() gives the work a fresh Shared block that
 * holds the stop flag, the progress in thousandths and the outcome, and the QFutureWatcher emits
 * finished when the work returns. A file run reads the document first, with progress -1, then
 * builds the glossary while a second thread lays the text into a QTextDocument; a text run only
 * builds the glossary. The page polls progress while the run works and takes the outcome after
 * finished.
 */
#include "explainview/ExplainRun.h"

#include "explainview/TextPositions.h"
#include "store/OwnEntries.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <future>

#include <utility>

namespace termora::explainview {
namespace {

// The glossary of the text, its progress kept in shared.
template <class Shared>
void explainInto(ExplainOutcome& outcome, const explain::DocumentText& text, const explain::MeaningSource& source,
                 Shared& shared) {
    outcome.glossary = explain::explainDocument(text, source, [&shared](std::size_t done, std::size_t total) {
        // An empty text counts as done at once. Otherwise done/total is scaled to thousandths, so
        // 250 of 1000 parts gives 250. The callback returns false once stop is set.
        shared.progress = total == 0 ? 1000 : static_cast<int>(done * 1000 / total);
        return !shared.stop;
    });
    // A missing glossary is taken to mean the run was stopped.
    outcome.stopped = !outcome.glossary;
}

// A long text set into a text edit costs the window's thread a time it
// would freeze for (about 50 ms for a manual of 300 pages): the edit's
// document is filled here and handed over to the window's thread.
std::unique_ptr<QTextDocument> shownText(const std::string& text) {
    auto document = std::make_unique<QTextDocument>();
    document->setPlainText(QString::fromStdString(text));
    // Qt only lets the owning thread move an object, so the worker that creates the document hands
    // it to the window's thread here.
    document->moveToThread(QCoreApplication::instance()->thread());
    return document;
}

}  // namespace

ExplainRun::ExplainRun(QObject* parent) : QObject(parent) {
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &ExplainRun::finished);
}

ExplainRun::~ExplainRun() {
    // A worker must not be left running once the run object is gone, so it is told to stop and
    // then waited for.
    stop();
    m_watcher.waitForFinished();
}

void ExplainRun::start(std::function<ExplainOutcome(Shared&)> work) {
    // Each run gets its own Shared block. The lambda holds a copy of the pointer, so a worker
    // still ending writes only into its own block and keeps that block alive.
    m_shared = std::make_shared<Shared>();
    m_watcher.setFuture(
        QtConcurrent::run([shared = m_shared, work = std::move(work)] { shared->outcome = work(*shared); }));
}

void ExplainRun::explainFile(const QString& path, const std::string& readerProgram,
                             std::shared_ptr<const explain::MeaningSource> source) {
    start([path = path.toStdString(), readerProgram, source = std::move(source)](Shared& shared) {
        ExplainOutcome outcome;
        shared.progress = -1;
        explain::ReadingLimits limits;
        // Lets the document reader notice a stop while it is still reading.
        limits.stopRequested = [&shared] { return shared.stop.load(); };
        try {
            outcome.document = explain::readDocument(path, readerProgram, limits);
        } catch (const explain::DocumentError& error) {
            // A read stopped on request ends with no error to show.
            outcome.stopped = shared.stop;
            if (!outcome.stopped) outcome.error = QString::fromStdString(error.what());
            return outcome;
        }
        unixLineEnds(outcome.document->text);
        shared.progress = 0;
        // The text edit's document is built at the same time as the glossary. The reference into
        // outcome.document stays valid because shown.get() waits for it before outcome is
        // returned.
        auto shown = std::async(std::launch::async, [&text = outcome.document->text] { return shownText(text); });
        explainInto(outcome, *outcome.document, *source, shared);
        outcome.shownText = shown.get();
        return outcome;
    });
}

void ExplainRun::explainText(explain::DocumentText text, std::shared_ptr<const explain::MeaningSource> source) {
    start([text = std::move(text), source = std::move(source)](Shared& shared) {
        ExplainOutcome outcome;
        explainInto(outcome, text, *source, shared);
        return outcome;
    });
}

bool ExplainRun::isRunning() const { return m_watcher.isRunning(); }

void ExplainRun::stop() {
    if (m_shared) m_shared->stop = true;
}

int ExplainRun::progress() const { return m_shared ? m_shared->progress.load() : 0; }

// Moves the outcome out, so a second call gets an emptied one. A run must have been started, or
// m_shared is null.
ExplainOutcome ExplainRun::takeOutcome() { return std::move(m_shared->outcome); }

}  // namespace termora::explainview
