#pragma once
// A file's bytes in memory, read only, that stay as they were when the file
// is cut short, written in place or removed while they are in use. The file
// is mapped, so that its pages are shared with every process that reads it
// and read only when touched, under a read lease (fcntl F_SETLEASE): another
// process that opens the file for writing or cuts it short waits until this
// one has put a private copy of the same bytes in the mapping's place (a
// mapped page past the file's new end would kill the process with SIGBUS).
// Where no lease can be had (the file is open for writing somewhere, or its
// file system keeps no leases), the bytes are copied into private memory
// piece by piece as they are asked for; a piece that the file no longer
// holds is then reported as not read.

#include <atomic>
#include <cstddef>
#include <string_view>

namespace termora::posixio {

class MappedFile {
public:
    // The first size bytes of the open file fd, whose descriptor it keeps (a
    // duplicate); empty when that fails.
    MappedFile(int fd, std::size_t size);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool isOpen() const { return m_address != nullptr; }
    std::size_t size() const { return m_size; }
    // Every byte when the file is mapped; else only the pieces read hold the
    // file's bytes, the others read as zero.
    std::string_view bytes() const { return {static_cast<const char*>(m_address), m_size}; }
    // Makes the file's bytes [offset, offset + size) readable in bytes():
    // false when the file no longer holds them all or cannot be read.
    bool read(std::size_t offset, std::size_t size) const;
    // True when mapped under a lease, false when copied piece by piece.
    bool isMapped() const {
        const int state = m_lease.state.load();
        return state == kMapped || state == kCopying || state == kCopied;
    }

    // What the handler of a broken lease needs, found by the descriptor.
    struct Lease {
        int fd = -1;
        void* address = nullptr;
        std::size_t size = 0;
        std::atomic<int> state{0};
    };
    enum LeaseState : int { kNone, kSetting, kMapped, kReleased, kCopying, kCopied };

private:
    bool mapUnderLease(std::size_t size);

    int m_fd = -1;
    void* m_address = nullptr;
    std::size_t m_size = 0;
    Lease m_lease;
};

}  // namespace termora::posixio
