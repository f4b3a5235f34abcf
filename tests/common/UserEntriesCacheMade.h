#pragma once
// For the benchmarks: the cache of the user's entries (UserEntriesCache.h)
// made as an earlier start leaves it, so that what follows reads it.

#include "platform/UserDataFolder.h"
#include "store/AcronymTables.h"
#include "store/UserEntriesCache.h"

#include <chrono>
#include <thread>

#include <malloc.h>

namespace termora::bench {

// Loads the user's entries until a load reads the cache: the first one
// makes it once the files have settled.
inline void makeUserEntriesCache() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto loaded =
            usercache::load(data::kAcronymEntries, paths::userDataFolder(), paths::userCacheFolder());
        if (loaded.cache == usercache::CacheUse::Read) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::malloc_trim(0);
}

}  // namespace termora::bench
