#pragma once
// Reading the dictionary a program searches (Dictionary.h): the built-in
// entries with the entries of the user's files (UserFiles.h), through their
// cache (UserEntriesCache.h). termora-lookup reads once at its start; the
// window and the desktop's search read again whenever the files change
// (DictionarySource.h). Plain C++, so that termora-lookup stays free of Qt.

#include "store/Dictionary.h"
#include "store/PackedEntries.h"
#include "store/UserEntries.h"
#include "store/UserEntriesCache.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace termora {

// What a reading made.
struct DictionaryReading {
    std::shared_ptr<const Dictionary> dictionary;
    // The lines and files of the user's that could not be loaded.
    std::vector<BadLine> badLines;
    // The fingerprint of the files read (UserFiles.h), and whether the
    // dictionary is known to hold what they hold while it stays the same.
    std::string fingerprint;
    bool settled = false;
};

class DictionaryReader {
public:
    // The built-in entries alone: no file is read.
    explicit DictionaryReader(const PackedEntries& builtIn);
    // The built-in entries with the user's files in the data folder, through
    // their cache in the cache folder (both with their trailing separators).
    DictionaryReader(const PackedEntries& builtIn, std::string dataFolder, std::string cacheFolder);
    // The built-in entries with the files in the user's own folders
    // ($XDG_DATA_HOME/termora/, the cache in $XDG_CACHE_HOME/termora/).
    static DictionaryReader ofTheUser(const PackedEntries& builtIn);

    // Reads the files, through their cache as far as the reading says
    // (usercache::Reading).
    DictionaryReading read(usercache::Reading reading = usercache::Reading::Whole) const;

    // True when the files may no longer be those the reading was made of.
    bool changedSince(const DictionaryReading& reading) const;

    // True when the reader reads the user's files.
    bool readsUserFiles() const { return m_dataFolder.has_value(); }
    // What a watcher of the user's files looks at (userfiles::pathsToWatch);
    // nothing when the reader reads no files.
    std::vector<std::string> pathsToWatch() const;

private:
    const PackedEntries* m_builtIn;
    std::optional<std::string> m_dataFolder;
    std::string m_cacheFolder;
};

}  // namespace termora
