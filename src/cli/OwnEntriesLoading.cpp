#include "cli/OwnEntriesLoading.h"

#include "platform/UserDataFolder.h"
#include "store/AcronymTables.h"
#include "store/UserEntriesCache.h"

#include <utility>

namespace termora::cli {

std::unique_ptr<const OwnEntries> loadOwnEntries(const std::function<void(const std::string&)>& tell) {
    usercache::LoadedEntries user =
        usercache::load(data::kAcronymEntries, paths::userDataFolder(), paths::userCacheFolder());
    for (const std::string& line : describeBadLines(user.badLines, kBadLinesTold)) tell(line);
    return std::move(user.own);
}

}  // namespace termora::cli
