#pragma once
// The user's own entries as termora-lookup reads them at every start, from
// the user's data folder through their cache (UserEntriesCache.h), beside
// the compiled-in dictionary. Every program that answers look-ups outside
// the window loads them through here.

#include "store/OwnEntries.h"
#include "store/UserEntriesCache.h"

#include <functional>
#include <memory>
#include <string>

namespace termora::cli {

// Lines of the user's files that are named: more would bury the answer.
inline constexpr std::size_t kBadLinesTold = 20;

// The user's entries beside the built-in ones, or nullptr when there are
// none; each line that cannot be loaded is told once (at most kBadLinesTold,
// then how many more). Read through the cache as far as the reading says.
std::unique_ptr<const OwnEntries> loadOwnEntries(const std::function<void(const std::string&)>& tell,
                                                 usercache::Reading reading = usercache::Reading::Whole);

}  // namespace termora::cli
