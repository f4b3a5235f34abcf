#pragma once
// The dictionary a program searches, written into a folder for other
// dictionary programs (termora-lookup --export): the built-in entries, the
// user's own entries read from their files as they are now, or both.

#include "exchange/DictionaryExport.h"
#include "store/UserEntries.h"

#include <string>
#include <vector>

namespace termora::exchange {

enum class ExportedSets {
    builtInAndUsers,
    builtInOnly,
    usersOnly,
};

// Writes the sets into the folder as the files named "termora", or
// "termora-own" for the user's entries alone (so that they do not take the
// place of a full export). The folder is made (with the folders above
// it) when it is missing. The user's files are those in the data folder
// (with its trailing separator); gives their lines and files that could not
// be loaded, which are left out. Throws ExportError, naming the folder or
// file and the reason; the files of an earlier export stay whole then.
std::vector<BadLine> exportProgramDictionary(ExportFormat format, ExportedSets sets, const std::string& folder,
                                             const std::string& dataFolder);

}  // namespace termora::exchange
