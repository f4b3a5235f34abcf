#include "dictclient/ServerLookup.h"

#include "dictclient/DictError.h"

#include <system_error>
#include <thread>

namespace termora::dictclient {
namespace {

// Defines the first words matched that the term's own definitions do not
// hold already; what was defined before a failure is kept.
void defineMatches(DictSession& session, ServerAnswer& answer, const std::string& term, std::size_t most) {
    std::size_t defined = 0;
    for (const Match& match : answer.prefixMatches) {
        if (defined == most) return;
        if (equalIgnoringAsciiCase(match.word, term)) continue;
        ++defined;
        for (Definition& definition : session.define(match.database, match.word)) {
            answer.definitions.push_back(std::move(definition));
        }
    }
}

void askServer(ServerAnswer& answer, const std::string& term, const LookupOptions& options,
               Clock::time_point deadline) {
    try {
        DictSession session(answer.server, deadline, options.maxAnswerBytes);
        answer.definitions = session.define(answer.server.database, term);
        if (options.prefixMatches) {
            answer.prefixMatches = session.match(answer.server.database, kPrefixStrategy, term);
            defineMatches(session, answer, term, options.definedMatches);
        }
        session.quit();
    } catch (const DictError& error) {
        answer.problem = error.what();
    } catch (const std::exception& error) {
        // A thread must not end the program: whatever else fails is this
        // server's problem too.
        answer.problem = answer.server.endpoint() + ": " + error.what();
    }
}

}  // namespace

std::vector<ServerAnswer> lookUpOnServers(const std::vector<ServerAddress>& servers, std::string_view term,
                                          const LookupOptions& options) {
    const Clock::time_point deadline = Clock::now() + options.timeLimit;
    std::vector<ServerAnswer> answers(servers.size());
    std::vector<std::thread> threads;
    const std::string word(term);
    threads.reserve(servers.size());
    for (std::size_t i = 0; i < servers.size(); ++i) {
        answers[i].server = servers[i];
        try {
            threads.emplace_back(askServer, std::ref(answers[i]), std::cref(word), std::cref(options), deadline);
        } catch (const std::system_error& error) {
            // Out of threads: this server is not asked, the others are.
            answers[i].problem = servers[i].endpoint() + ": not asked (" + error.what() + ")";
        }
    }
    for (std::thread& thread : threads) thread.join();
    return answers;
}

}  // namespace termora::dictclient
