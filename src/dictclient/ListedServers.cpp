/*
 * Reads the user's server list afresh on each call, tells each distinct problem on standard error
 * once for the whole run, and asks the listed servers for a term through the answer cache.
 */
#include "dictclient/ListedServers.h"

#include "dictclient/ServerList.h"
#include "platform/StandardError.h"

#include <mutex>
#include <set>

namespace termora::dictclient {

std::vector<ServerAddress> listedServers(std::string_view program) {
    ServerList list = readServerList(serverListPath());
    // Said once rather than at every search; never a message box.
    static std::mutex mutex;
    // Static, so a problem told once stays told for the run; the lock keeps concurrent calls from
    // telling the same one twice.
    static std::set<std::string> told;
    const std::lock_guard lock(mutex);
    for (const std::string& problem : list.problems) {
        if (told.insert(problem).second) tellOnStandardError(program, problem);
    }
    return std::move(list.servers);
}

std::vector<RemoteEntry> askServers(AnswerCache& cache, const std::vector<ServerAddress>& servers,
                                    const std::string& term) {
    // With no server, lookUpRemembering is not called, so the cache is not touched.
    if (servers.empty()) return {};
    return remoteEntries(lookUpRemembering(cache, servers, term, kTypedTermLookup));
}

}  // namespace termora::dictclient
