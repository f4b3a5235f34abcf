/*
 * Reads, writes and removes the search history file in the user's state folder. Reading gives an
 * empty history on any failure. Writing and removing return the error text, or nothing when they
 * succeed.
 */
#include "views/HistoryFile.h"

#include "platform/FileDescriptor.h"
#include "platform/PrivateFolder.h"
#include "platform/UserDataFolder.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace termora::history {

std::string historyPath() { return paths::userStateFolder() + "history"; }

std::vector<HistoryEntry> readHistoryFile(const std::string& path) {
    const posixio::FileDescriptor fd(posixio::openPrivateFile(path));
    std::string bytes;
    // A file that cannot be opened or read gives an empty history rather than an error.
    if (!fd.isOpen() || posixio::readAll(fd.get(), kMaxFileBytes, bytes) != 0) return {};
    return readHistoryText(bytes);
}

std::optional<std::string> writeHistoryFile(const std::string& path, std::span<const HistoryEntry> entries) {
    // The folder keeps its trailing '/': "a/b/history" gives "a/b/". With no '/', npos + 1 wraps
    // to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    if (std::optional<std::string> problem = posixio::privateFolderProblem(folder)) return problem;
    if (const int code = posixio::replaceFile(path, historyText(entries)); code != 0) return std::strerror(code);
    return std::nullopt;
}

std::optional<std::string> removeHistoryFile(const std::string& path) {
    // A file that is already gone counts as removed, so removing twice succeeds.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace termora::history
