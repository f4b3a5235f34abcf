#pragma once
// The user's set (OwnEntries.h) kept in a cache file, so that a start reads
// one file and searches it instead of reading, joining and packing every
// line of the user's files again. The cache lies in the user's cache folder
// ($XDG_CACHE_HOME/termora/, a real folder of the user's, mode 0700) and
// holds the packed set, the built-in records it replaces, where the user's
// meanings begin and the lines that could not be loaded. It is made only
// from files that have settled (UserFiles.h) and used only while it matches
// what it was made from: the files (their fingerprint), the built-in set,
// the program's version and the cache's format; and only when it is a
// regular file of the user's that nobody else may write, whole, with every
// offset that a search reads inside it. Any other cache is passed over and
// made again; one that cannot be written costs time, never an entry. The
// user's files are only read. What is read of the cache is copied into the
// process's memory, so that a cache cut short or removed while a program
// runs harms nothing read before (UserEntriesCacheFile.h).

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

// How much of the cache a load reads.
enum class Reading {
    // All of it, checked, before the load ends: the set it gives never reads
    // the cache again (for programs that keep the set and search it often).
    Whole,
    // Its header; the rest as the searches come to it, checked as it is read
    // (for a process that searches a few times and ends: termora-lookup).
    // The set throws OwnEntriesUnreadable from a search that finds the cache
    // cut short or changed since, and the cache is then removed, so that the
    // next load reads the files.
    AsSearched,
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
LoadedEntries load(const PackedEntries& builtIn, const std::string& dataFolder, const std::string& cacheFolder,
                   Reading reading = Reading::Whole);

// The bytes of a cache of the set (nullptr: no entry) and its bad lines,
// made beside builtIn from the files with the fingerprint.
std::string cacheBytes(const PackedEntries& builtIn, std::string_view fingerprint, const OwnEntries* own,
                       const std::vector<BadLine>& badLines);

// The bytes of a cache with its checksums made anew for what they hold, as
// cacheBytes finishes them (bytes whose header does not place the checksums
// stay as they are).
std::string withChecksums(std::string bytes);

// The set and bad lines that the open cache file fd holds, when its header
// is whole and names this program, builtIn and the files with the
// fingerprint; nothing otherwise, or when what the reading reads at once
// is damaged or does not fit together.
struct CachedEntries {
    std::unique_ptr<const OwnEntries> own;
    std::vector<BadLine> badLines;
};
std::optional<CachedEntries> readCache(int fd, const PackedEntries& builtIn, std::string_view fingerprint,
                                       Reading reading);

}  // namespace termora::usercache
