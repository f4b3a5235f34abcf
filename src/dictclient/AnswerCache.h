#pragma once
// The servers' answers kept for a while, so that a term searched again (a
// key chosen, the search box changed back) is not asked again: a term and
// a server to the answer, for a few minutes, for a few hundred terms. Only
// whole answers are kept; a server that failed is asked again next time.
// Safe to use from several threads.

#include "dictclient/ServerLookup.h"

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::dictclient {

class AnswerCache {
public:
    explicit AnswerCache(std::chrono::seconds keptFor = std::chrono::minutes(5), std::size_t most = 256)
        : m_keptFor(keptFor), m_most(most) {}

    // The server's answer for the term, when kept and not older than allowed.
    std::optional<ServerAnswer> find(const ServerAddress& server, std::string_view term, Clock::time_point now) const;
    // Keeps the answer for the term, when it has no problem; the oldest
    // answer makes room when the cache is full.
    void keep(std::string_view term, const ServerAnswer& answer, Clock::time_point now);

private:
    struct Kept {
        std::string term;
        ServerAnswer answer;
        Clock::time_point when;
    };

    std::chrono::seconds m_keptFor;
    std::size_t m_most;
    mutable std::mutex m_mutex;
    std::vector<Kept> m_kept;  // oldest first
};

// lookUpOnServers for the servers whose answer the cache does not hold;
// the answers found are kept in it.
std::vector<ServerAnswer> lookUpRemembering(AnswerCache& cache, const std::vector<ServerAddress>& servers,
                                            std::string_view term, const LookupOptions& options = {});

}  // namespace termora::dictclient
