#pragma once
// The user's set (OwnEntries.h) kept in a cache file, so that a start reads
// one file, maps it and searches it instead of reading, joining and packing
// every line of the user's files again. The cache lies in the user's cache
// folder ($XDG_CACHE_HOME/termora/, a real folder of the user's, mode
// 0700) and holds the packed set, the built-in records it replaces, where
// the user's meanings begin and the lines that could not be loaded. It is
// made only from files that have settled (UserFiles.h) and used only while
// it matches what it was made from: the files (their fingerprint), the
// built-in set, the program's version and the cache's format; and only when it is a regular file of the user's that
// nobody else may write, whole, with every offset inside it. Any other
// cache is passed over and made again; one that cannot be written costs
// time, never an entry. The user's files are only read.

#include "store/OwnEntries.h"
#include "store/PackedEntries.h"
#include "store/UserEntries.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::usercache {

// The cache's name in the cache folder.
inline constexpr std::string_view kFileName = "user-entries.cache";

// What became of the cache in a load.
enum class CacheUse {
    None,        // the user has no files: nothing to keep
    Read,        // the set came from the cache
    Written,     // the set came from the files and the cache was made from it
    NotWritten,  // the set came from the files, which had just changed, or the cache could not be written
};

struct LoadedEntries {
    std::unique_ptr<const OwnEntries> own;  // nullptr when the files hold no entry
    std::vector<BadLine> badLines;
    // The fingerprint of the files the set was made from (UserFiles.h), and
    // whether the set is known to be theirs while it stays: false after
    // files changed within the clock's last tick, or during the reading.
    std::string fingerprint;
    bool settled = false;
    CacheUse cache = CacheUse::None;
};

// The user's set beside builtIn, from the files in the data folder, through
// the cache in the cache folder (both with their trailing separators).
LoadedEntries load(const PackedEntries& builtIn, const std::string& dataFolder, const std::string& cacheFolder);

// The bytes of a cache of the set (nullptr: no entry) and its bad lines,
// made beside builtIn from the files with the fingerprint.
std::string cacheBytes(const PackedEntries& builtIn, std::string_view fingerprint, const OwnEntries* own,
                       const std::vector<BadLine>& badLines);

// The set and bad lines a cache's bytes hold, when they are whole, well
// formed and made beside builtIn from the files with the fingerprint by
// this program; nothing otherwise. The set views the bytes, which storage
// keeps.
struct CachedEntries {
    std::unique_ptr<const OwnEntries> own;
    std::vector<BadLine> badLines;
};
std::optional<CachedEntries> readCache(std::string_view bytes, std::shared_ptr<const void> storage,
                                       const PackedEntries& builtIn, std::string_view fingerprint);

}  // namespace termora::usercache
