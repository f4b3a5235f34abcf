#pragma once
// Whole-file reading and writing on POSIX descriptors, for the readers and
// writers that must neither block nor lose a failure. Failures are errno
// codes, so that messages can quote the system's own text.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace termora::posixio {

// Owns a descriptor (or -1) and closes it at the end, unless close() did.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Closes now: 0, or the errno of the close, where a delayed write error
    // of some file systems shows.
    int close();
    // Hands the descriptor over to the caller, who closes it.
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Makes a write past the file size limit (ulimit -f) or into a pipe nobody
// reads fail with EFBIG or EPIPE instead of ending the process (SIGXFSZ,
// SIGPIPE), so that the program says what happened and leaves no file cut
// short. Each program calls it first.
void failWritesInsteadOfSignals();

// Writes all bytes: 0, or the errno of the failing write.
int writeAll(int fd, std::string_view bytes);

// Appends what is left to read: 0, the errno of the failing read, or EFBIG
// as soon as more than maxBytes would be read in all.
int readAll(int fd, std::size_t maxBytes, std::string& bytes);

// How reading a whole file ended: code 0, or the errno of the failure;
// notRegular when the path holds a fifo, a device or a socket (a folder
// gives EISDIR).
struct ReadOutcome {
    int code = 0;
    bool notRegular = false;
    bool ok() const { return code == 0 && !notRegular; }
};

// Reads a whole regular file of at most maxBytes into bytes (replacing what
// they held) without ever waiting: the file is opened non-blocking and read
// only when it is a regular file; a larger one gives EFBIG. Links are
// followed.
ReadOutcome readRegularFile(const char* path, std::size_t maxBytes, std::string& bytes);

// Writes a whole file as a new file beside the path (mode 0600, a name
// nobody can predict), flushed to the disk, then renamed over the path, so
// that the path holds the old bytes or the new ones, never a part: 0, or
// the errno of the failing step (the new file is removed again).
int replaceFile(const std::string& path, std::string_view bytes);

// One file of a set that replaceFiles writes.
struct NewFile {
    std::string path;
    std::string_view bytes;
};

// How writing a set of files ended: code 0, or the errno of the failing
// step with the path of the file it failed on.
struct ReplaceOutcome {
    int code = 0;
    std::string path;
    bool ok() const { return code == 0; }
};

// Writes every file as replaceFile does, with the given mode, and renames
// them over their paths only once all of them are written, so that a failure
// on the way leaves every old file as it was (the new files are removed).
ReplaceOutcome replaceFiles(std::span<const NewFile> files, mode_t mode);

}  // namespace termora::posixio
