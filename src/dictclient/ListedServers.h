#pragma once
// The servers of the user's list asked for a term typed, as the window and
// the desktop's search do: the list read afresh each time (a change shows
// at once, and reading it is cheap), a line skipped named once while the
// program runs, answers kept for a while.

#include "dictclient/AnswerCache.h"
#include "dictclient/RemoteMeanings.h"

#include <string>
#include <string_view>
#include <vector>

namespace termora::dictclient {

// The servers of the user's file; its skipped lines are told on standard
// error, each once, as the program's own.
std::vector<ServerAddress> listedServers(std::string_view program);

// The servers' entries for the term (as remoteTerm gives it), within the
// time limit of kTypedTermLookup, the answers kept in the cache.
std::vector<RemoteEntry> askServers(AnswerCache& cache, const std::vector<ServerAddress>& servers,
                                    const std::string& term);

}  // namespace termora::dictclient
