#include "platform/FileDescriptor.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termora::posixio {

FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
}

int FileDescriptor::close() {
    const int fd = m_fd;
    m_fd = -1;
    // On Linux the descriptor is gone even when close reports EINTR.
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

void failWritesInsteadOfSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

int readAll(int fd, std::size_t maxBytes, std::string& bytes) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        if (bytes.size() + std::size_t(got) > maxBytes) return EFBIG;
        bytes.append(buffer, std::size_t(got));
    }
}

ReadOutcome readRegularFile(const char* path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    // Without O_NONBLOCK, opening a fifo waits for a writer that never comes.
    const FileDescriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) return {errno, false};
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return {errno, false};
    if (S_ISDIR(info.st_mode)) return {EISDIR, false};
    if (!S_ISREG(info.st_mode)) return {0, true};
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > maxBytes) return {EFBIG, false};
    // The size may change while reading: read to the end, but never past the bound.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    return {readAll(file.get(), maxBytes, bytes), false};
}

int replaceFile(const std::string& path, std::string_view bytes) {
    const NewFile file{path, bytes};
    return replaceFiles(std::span(&file, 1), S_IRUSR | S_IWUSR).code;
}

namespace {

// Writes bytes into a new file beside path, flushed to the disk, and gives
// its name: 0, or the errno of the failing step (the new file is removed).
int writeBeside(const std::string& path, std::string_view bytes, mode_t mode, std::string& newName) {
    // Past the process's file size limit a write would end the process
    // (SIGXFSZ) instead of failing.
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && bytes.size() > limit.rlim_cur)
        return EFBIG;
    newName = path + ".XXXXXX";
    FileDescriptor file(::mkostemp(newName.data(), O_CLOEXEC));
    if (!file.isOpen()) return errno;
    int code = ::fchmod(file.get(), mode) == 0 ? 0 : errno;
    if (code == 0) code = writeAll(file.get(), bytes);
    if (code == 0 && ::fsync(file.get()) != 0) code = errno;
    if (code == 0) code = file.close();
    if (code != 0) ::unlink(newName.c_str());
    return code;
}

}  // namespace

ReplaceOutcome replaceFiles(std::span<const NewFile> files, mode_t mode) {
    std::vector<std::string> written;
    ReplaceOutcome outcome;
    for (const NewFile& file : files) {
        std::string newName;
        outcome.code = writeBeside(file.path, file.bytes, mode, newName);
        if (outcome.code != 0) {
            outcome.path = file.path;
            break;
        }
        written.push_back(std::move(newName));
    }
    for (std::size_t i = 0; outcome.ok() && i < written.size(); ++i) {
        if (::rename(written[i].c_str(), files[i].path.c_str()) == 0) continue;
        // Renames within a folder hardly fail; the files renamed already stay new.
        outcome = {errno, files[i].path};
        written.erase(written.begin(), written.begin() + std::ptrdiff_t(i));
    }
    if (!outcome.ok()) {
        for (const std::string& name : written) ::unlink(name.c_str());
    }
    return outcome;
}

}  // namespace termora::posixio
