#include "desktopsearch/ServerSearch.h"

#include "desktopsearch/ServerResults.h"
#include "dictclient/ListedServers.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <algorithm>

namespace termora {
namespace {

// Enough for the results of the last few queries the desktop shows.
constexpr std::size_t kMostGiven = 64;

}  // namespace

ServerSearch::ServerSearch() {
    // A query per key typed may still be waiting when the next comes; each
    // ends by its time limit.
    m_workers.setMaxThreadCount(4);
}

ServerSearch::~ServerSearch() { m_workers.waitForDone(); }

bool ServerSearch::answerLater(const QDBusContext& call, std::string_view typed,
                               const desktopsearch::QuickAnswer& local, Reply reply) {
    const std::optional<std::string> term = desktopsearch::serverTerm(local, typed);
    if (!term) return false;
    std::vector<dictclient::ServerAddress> servers = dictclient::listedServers("termora-search-provider");
    if (servers.empty()) return false;
    call.setDelayedReply(true);
    m_workers.start([this, connection = call.connection(), request = call.message(), reply = std::move(reply),
                     servers = std::move(servers), term = *term, suggested = local.results] {
        const auto entries = dictclient::askServers(m_answers, servers, term);
        const auto results = desktopsearch::withServerResults(entries, term, suggested);
        remember(results);
        // Sent from the worker: the reply goes out even while the service
        // is ending.
        connection.send(request.createReply(reply(results)));
    });
    return true;
}

std::optional<desktopsearch::QuickResult> ServerSearch::resultForKey(std::string_view key) const {
    const std::lock_guard lock(m_mutex);
    const auto found = std::ranges::find(m_given, key, &desktopsearch::QuickResult::key);
    if (found == m_given.end()) return std::nullopt;
    return *found;
}

void ServerSearch::remember(const std::vector<desktopsearch::QuickResult>& results) {
    const std::lock_guard lock(m_mutex);
    for (const desktopsearch::QuickResult& result : results) {
        std::erase_if(m_given, [&](const auto& given) { return given.key == result.key; });
        m_given.push_front(result);
    }
    if (m_given.size() > kMostGiven) m_given.resize(kMostGiven);
}

}  // namespace termora
