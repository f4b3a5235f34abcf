/*
 * Loads the user's entries against the built-in acronym table, from the user's data folder through
 * the cache folder as far as the reading allows, tells each bad-line description, and returns the
 * loaded set.
 */
#include "cli/OwnEntriesLoading.h"

#include "platform/UserDataFolder.h"
#include "store/AcronymTables.h"

#include <utility>

namespace termora::cli {

std::unique_ptr<const OwnEntries> loadOwnEntries(const std::function<void(const std::string&)>& tell,
                                                 usercache::Reading reading) {
    usercache::LoadedEntries user =
        usercache::load(data::kAcronymEntries, paths::userDataFolder(), paths::userCacheFolder(), reading);
    for (const std::string& line : describeBadLines(user.badLines, kBadLinesTold)) tell(line);
    return std::move(user.own);
}

}  // namespace termora::cli
