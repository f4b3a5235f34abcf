#include "views/RemoteSearch.h"

#include "dictclient/AnswerCache.h"
#include "dictclient/ServerList.h"
#include "platform/StandardError.h"

#include <mutex>
#include <set>
#include <string>

namespace termora {
namespace {

constexpr std::chrono::milliseconds kTimeLimit{1500};
constexpr std::size_t kDefinedPrefixWords = 10;

dictclient::AnswerCache& keptAnswers() {
    static dictclient::AnswerCache cache;
    return cache;
}

// The lines of the list that are skipped, each said once while the program
// runs rather than at every search; never a message box.
void tellOnce(const std::vector<std::string>& problems) {
    static std::mutex mutex;
    static std::set<std::string> told;
    const std::lock_guard lock(mutex);
    for (const std::string& problem : problems) {
        if (told.insert(problem).second) tellOnStandardError("termora", problem);
    }
}

std::vector<dictclient::RemoteEntry> askListedServers(const std::string& term) {
    const dictclient::ServerList list = dictclient::readServerList(dictclient::serverListPath());
    tellOnce(list.problems);
    if (list.servers.empty()) return {};
    const std::vector<dictclient::ServerAnswer> answers = dictclient::lookUpRemembering(
        keptAnswers(), list.servers, term,
        {.timeLimit = kTimeLimit, .prefixMatches = true, .definedMatches = kDefinedPrefixWords});
    return dictclient::remoteEntries(answers);
}

}  // namespace

RemoteSearch::RemoteSearch(QObject* parent) : QObject(parent) {
    // One look-up per search typed may still be running when the next
    // begins; each ends by its time limit.
    m_workers.setMaxThreadCount(4);
}

RemoteSearch::~RemoteSearch() {
    cancel();
    m_workers.waitForDone();
}

void RemoteSearch::lookUp(const QString& term) {
    const quint64 generation = ++m_generation;
    const std::optional<std::string> asked = dictclient::remoteTerm(term.toStdString());
    if (!asked) return;
    m_workers.start([this, generation, term = *asked] {
        if (generation != m_generation) return;
        std::vector<dictclient::RemoteEntry> entries = askListedServers(term);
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
