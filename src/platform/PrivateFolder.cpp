/*
 * Creates and checks the private folder and opens private files with plain POSIX calls.
 * privateFolderProblem tries one mkdir and makes the parents only on ENOENT. It then inspects the
 * path with lstat, so that a link is caught, not followed. A folder of ours open to group or
 * others is set to 0700 through a descriptor opened with O_NOFOLLOW.
 */
#include "platform/PrivateFolder.h"

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termora::posixio {
namespace {

std::string systemText(int code) { return std::strerror(code); }

// Makes the missing folders on the way to path, each with mode 0700.
void makeParents(const std::string& path) {
    // The search starts at 1, so a leading slash gives no empty prefix: "/a/b/c" tries "/a", then
    // "/a/b". Failures are ignored, since the caller's final mkdir reports them.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), S_IRWXU);
    }
}

}  // namespace

std::optional<std::string> privateFolderProblem(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    int made = ::mkdir(path.c_str(), S_IRWXU) == 0 ? 0 : errno;
    if (made == ENOENT) {
        makeParents(path);
        made = ::mkdir(path.c_str(), S_IRWXU) == 0 ? 0 : errno;
    }
    if (made != 0 && made != EEXIST) return systemText(made);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return systemText(errno);
    if (S_ISLNK(info.st_mode)) return "Its folder is a link";
    if (!S_ISDIR(info.st_mode)) return systemText(ENOTDIR);
    if (info.st_uid != ::geteuid()) return "Its folder belongs to another user";
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return std::nullopt;
    // Our own folder left open to others: close it, without following a
    // link that might have replaced it since.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.isOpen()) return systemText(errno);
    if (::fchmod(fd.get(), S_IRWXU) != 0) return systemText(errno);
    return std::nullopt;
}

int openPrivateFile(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0) return -1;
    // On each -1 return, fd's destructor closes the descriptor; only release keeps it open.
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return -1;
    return fd.release();
}

}  // namespace termora::posixio
