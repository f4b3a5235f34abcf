#pragma once
// The user's DICT servers asked for the desktop's search on workers, so
// that the provider's event loop never waits: the call is answered later,
// with the servers' results ahead of the keys the text may have meant, by
// the time limit whatever the servers do. The results given are kept for a
// while, so that the desktop can ask for a result's description and open it
// although the dictionary does not hold its key.

#include "desktopsearch/QuickLookup.h"
#include "dictclient/AnswerCache.h"

#include <QDBusContext>
#include <QThreadPool>
#include <QVariant>

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora {

class ServerSearch {
public:
    // The call's reply made of the results to give.
    using Reply = std::function<QVariant(const std::vector<desktopsearch::QuickResult>&)>;

    ServerSearch();
    // Waits for the look-ups under way, which end by their time limit.
    ~ServerSearch();
    ServerSearch(const ServerSearch&) = delete;
    ServerSearch& operator=(const ServerSearch&) = delete;

    // The call's answer: the dictionary's results, or none now when the
    // servers answer later (answerLater), each made the reply's type.
    template <typename Shown>
    Shown answer(const QDBusContext& call, std::string_view typed, const desktopsearch::QuickAnswer& local,
                 Shown (*shown)(const std::vector<desktopsearch::QuickResult>&)) {
        const auto reply = [shown](const std::vector<desktopsearch::QuickResult>& results) {
            return QVariant::fromValue(shown(results));
        };
        if (answerLater(call, typed, local, reply)) return {};
        return shown(local.results);
    }

    // A result given from the servers lately.
    std::optional<desktopsearch::QuickResult> resultForKey(std::string_view key) const;

private:
    // When the dictionary found no key for the text typed and servers are
    // listed: takes over the call's reply, sent by a worker once the
    // servers have answered, and returns true. Otherwise false, and the
    // caller answers with the dictionary's results.
    bool answerLater(const QDBusContext& call, std::string_view typed, const desktopsearch::QuickAnswer& local,
                     Reply reply);
    void remember(const std::vector<desktopsearch::QuickResult>& results);

    QThreadPool m_workers;
    dictclient::AnswerCache m_answers;
    mutable std::mutex m_mutex;
    std::deque<desktopsearch::QuickResult> m_given;  // newest first
};

}  // namespace termora
