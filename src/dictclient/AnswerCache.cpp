/*
 * Keeps each server's whole answer for a term under one mutex, so that lookUpRemembering asks only
 * the servers with no fresh answer kept. find accepts an entry no older than m_keptFor. keep first
 * drops expired entries and any earlier entry for the same server and term, then appends the new
 * one, evicting the oldest when full. Answers come back in the order of the servers given, whether
 * kept or asked.
 */
#include "dictclient/AnswerCache.h"

#include <algorithm>

namespace termora::dictclient {

std::optional<ServerAnswer> AnswerCache::find(const ServerAddress& server, std::string_view term,
                                              Clock::time_point now) const {
    const std::lock_guard lock(m_mutex);
    for (const Kept& kept : m_kept) {
        if (kept.answer.server == server && kept.term == term && now - kept.when <= m_keptFor) return kept.answer;
    }
    return std::nullopt;
}

void AnswerCache::keep(std::string_view term, const ServerAnswer& answer, Clock::time_point now) {
    // An answer with a problem, or a cache of size zero, keeps nothing; neither check needs the
    // lock.
    if (!answer.problem.empty() || m_most == 0) return;
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_kept, [&](const Kept& kept) {
        return now - kept.when > m_keptFor || (kept.answer.server == answer.server && kept.term == term);
    });
    // After the erase the size is at most m_most, so one removal makes room: with m_most 256 and
    // 256 fresh entries, the oldest goes and the new one becomes the 256th.
    if (m_kept.size() == m_most) m_kept.erase(m_kept.begin());
    m_kept.push_back({std::string(term), answer, now});
}

std::vector<ServerAnswer> lookUpRemembering(AnswerCache& cache, const std::vector<ServerAddress>& servers,
                                            std::string_view term, const LookupOptions& options) {
    std::vector<std::optional<ServerAnswer>> known;
    std::vector<ServerAddress> unknown;
    for (const ServerAddress& server : servers) {
        known.push_back(cache.find(server, term, Clock::now()));
        if (!known.back()) unknown.push_back(server);
    }
    // Relies on lookUpOnServers giving one answer per unknown server, in their order; next walks
    // those answers as each empty slot in known comes up.
    std::vector<ServerAnswer> asked = lookUpOnServers(unknown, term, options);
    std::vector<ServerAnswer> answers;
    auto next = asked.begin();
    for (std::optional<ServerAnswer>& answer : known) {
        if (answer) {
            answers.push_back(std::move(*answer));
        } else {
            cache.keep(term, *next, Clock::now());
            answers.push_back(std::move(*next++));
        }
    }
    return answers;
}

}  // namespace termora::dictclient
