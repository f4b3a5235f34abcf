/*
 * lookUp numbers each term by raising m_generation and queues a task on the pool. The task checks
 * the number before asking the servers and again on the user-interface thread, reached through a
 * queued invokeMethod, before it emits answered. cancel only raises the number, so every answer
 * still awaited is passed over.
 */
#include "views/RemoteSearch.h"

#include "dictclient/ListedServers.h"

#include <string>

namespace termora {
namespace {

// Created on first use and shared by every RemoteSearch object.
dictclient::AnswerCache& keptAnswers() {
    static dictclient::AnswerCache cache;
    return cache;
}

}  // namespace

RemoteSearch::RemoteSearch(QObject* parent) : QObject(parent) {
    // One look-up per search typed may still be running when the next
    // begins; each ends by its time limit.
    m_workers.setMaxThreadCount(4);
}

RemoteSearch::~RemoteSearch() {
    // Cancelling first makes queued tasks return at once, so the wait covers only the asks already
    // running.
    cancel();
    m_workers.waitForDone();
}

void RemoteSearch::lookUp(const QString& term) {
    const quint64 generation = ++m_generation;
    const std::optional<std::string> asked = dictclient::remoteTerm(term.toStdString());
    // The generation has already been raised, so a term with nothing to ask still drops older
    // answers.
    if (!asked) return;
    m_workers.start([this, generation, term = *asked] {
        // Checked only before the ask; an ask already running finishes, and its answer is dropped
        // by the check below.
        if (generation != m_generation) return;
        std::vector<dictclient::RemoteEntry> entries =
            dictclient::askServers(keptAnswers(), dictclient::listedServers("termora"), term);
        if (entries.empty()) return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, entries = std::move(entries)] {
                if (generation == m_generation) emit answered(entries);
            },
            Qt::QueuedConnection);
    });
}

void RemoteSearch::cancel() { ++m_generation; }

}  // namespace termora
