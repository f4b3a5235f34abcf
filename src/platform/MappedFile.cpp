#include "platform/MappedFile.h"

#include <sys/mman.h>

namespace termora::posixio {

MappedFile::MappedFile(int fd, std::size_t size) {
    if (size == 0) return;
    void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (address == MAP_FAILED) return;
    m_address = address;
    m_size = size;
}

MappedFile::~MappedFile() {
    if (m_address != nullptr) ::munmap(m_address, m_size);
}

}  // namespace termora::posixio
