#pragma once
// The files that hold the user's own entries, read as they are and never
// written: New.txt of the add-entry tool first, then every file of the
// folder dictionaries/ beside it in the order of their names (byte order),
// leaving out hidden files (".name"), backups ("name~") and folders. A file
// is read only when it is a regular file (a link to one included) of at most
// kFileLimit bytes, never waited on.

#include "store/UserEntries.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace termora::userfiles {

// Far above any real list (100 000 entries take about 5 MB): a larger file
// is reported, not read.
constexpr std::size_t kFileLimit = 64 * 1024 * 1024;

// The entries of the files in the user's data folder (with its trailing
// separator) and the lines and files that could not be loaded. Without
// New.txt and dictionaries/ nothing is reported.
UserEntries load(const std::string& folder);

// What the files that load() reads are like now. The fingerprint holds
// the path of each and what the file system records of it (device, inode,
// size, the times of its last change with nanoseconds, type and
// permissions, or why it cannot be looked at): it differs once a file is
// added, removed, renamed, replaced, written or closed to reading. A folder
// among the dictionaries counts by its name alone, and the names load()
// passes over (hidden files, backups) not at all.
// A file written twice within one tick of the file system's clock may keep
// every time and its size. So what is read after this look at the files is
// known to be what they hold while the fingerprint stays only when no file
// changed in the clock's tick before the look (settled(), with a margin for
// coarse clocks and for file systems that keep whole seconds).
struct FileSurvey {
    std::string fingerprint;
    bool nothing = true;          // no New.txt, and no dictionaries/ or nothing to read in it
    std::int64_t lastChange = 0;  // the latest status change of a file, in nanoseconds since 1970
    std::int64_t takenAt = 0;     // the file system's clock (its coarse tick) as the look began

    bool settled() const;
};
FileSurvey survey(const std::string& folder);

// Beyond this many files in dictionaries/ only the folders are watched: a
// watch on each file would cost more than the system allows a user.
constexpr std::size_t kMostFilesWatched = 1000;

// What a watcher of the files in the data folder (with its trailing
// separator) looks at to see them change, without trailing separators: the
// folder, or while it is missing the nearest folder above it, where it will
// appear; New.txt and dictionaries/ when they are there; and each file of
// dictionaries/ that load() reads while there are at most mostFiles of
// them. A folder's watch sees files come, go and be replaced, not what is
// written into them in place.
std::vector<std::string> pathsToWatch(const std::string& folder, std::size_t mostFiles = kMostFilesWatched);

}  // namespace termora::userfiles
