#pragma once
// A term looked up on several DICT servers at once, within one time limit:
// each server is asked in a thread of its own (connection, DEFINE and, if
// wanted, MATCH with the prefix strategy and DEFINE of the first words it
// finds), and every server's answer or problem is back by the limit,
// whatever the servers do.

#include "dictclient/DictSession.h"
#include "dictclient/ServerAddress.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace termora::dictclient {

struct ServerAnswer {
    ServerAddress server;
    // The term's definitions, then those of the words matched that were
    // defined too.
    std::vector<Definition> definitions;
    // The words beginning with the term, when they were asked for.
    std::vector<Match> prefixMatches;
    // Why the server gave no answer (DictError's message), or empty.
    std::string problem;
};

struct LookupOptions {
    std::chrono::milliseconds timeLimit{1500};
    bool prefixMatches = true;
    // How many of the words the prefix finds (the term aside) are defined
    // too: the keys beginning with the term, with their meanings.
    std::size_t definedMatches = 0;
    std::size_t maxAnswerBytes = kDefaultAnswerLimit;
};

// How the programs look a term typed up on the user's servers: a person
// waits at most 1.5 s, and the first ten keys beginning with the term come
// with their meanings.
inline constexpr LookupOptions kTypedTermLookup{
    .timeLimit = std::chrono::milliseconds(1500), .prefixMatches = true, .definedMatches = 10};

// The answers of the servers, in their order.
std::vector<ServerAnswer> lookUpOnServers(const std::vector<ServerAddress>& servers, std::string_view term,
                                          const LookupOptions& options = {});

}  // namespace termora::dictclient
