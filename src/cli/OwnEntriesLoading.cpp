#include "cli/OwnEntriesLoading.h"

#include "platform/UserDataFolder.h"
#include "store/AcronymTables.h"
#include "store/UserFiles.h"

namespace termora::cli {

std::unique_ptr<const OwnEntries> loadOwnEntries(const std::function<void(const std::string&)>& tell) {
    const UserEntries user = userfiles::load(paths::userDataFolder());
    for (const std::string& line : describeBadLines(user.badLines, kBadLinesTold)) tell(line);
    if (user.entries.empty()) return nullptr;
    return std::make_unique<const OwnEntries>(data::kAcronymEntries, user.entries);
}

}  // namespace termora::cli
