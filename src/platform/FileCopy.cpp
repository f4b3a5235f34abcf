/*
 * Reserves a private anonymous mapping of the file's size and keeps a duplicated descriptor.
 * read() then uses pread to fill a range at the same offset, so offsets in the file are offsets in
 * the copy.
 */
#include "platform/FileCopy.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace termora::posixio {

FileCopy::FileCopy(int fd, std::size_t size) {
    // A size of zero leaves the copy empty, and isOpen() is false.
    if (size == 0) return;
    // Reserved, not committed: pages come into being as they are written.
    void* address = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (address == MAP_FAILED) return;
    // The duplicate stays open after the caller closes its own descriptor.
    m_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (m_fd < 0) {
        ::munmap(address, size);
        return;
    }
    m_address = address;
    m_size = size;
}

FileCopy::~FileCopy() {
    if (m_address == nullptr) return;
    ::munmap(m_address, m_size);
    ::close(m_fd);
}

bool FileCopy::read(std::size_t offset, std::size_t size) const {
    // Comparing against m_size - offset keeps offset + size from overflowing.
    if (m_address == nullptr || offset > m_size || size > m_size - offset) return false;
    char* into = static_cast<char*>(m_address) + offset;
    while (size > 0) {
        const ssize_t got = ::pread(m_fd, into, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        // A zero read means the file now ends before the range.
        if (got <= 0) return false;
        into += got;
        offset += static_cast<std::size_t>(got);
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace termora::posixio
