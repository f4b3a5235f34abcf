#pragma once
// A whole file mapped into memory read-only, for data read far more often
// than written: its pages are shared with every process that maps it and
// read only when touched.

#include <cstddef>
#include <string_view>

namespace termora::posixio {

class MappedFile {
public:
    // Maps the first size bytes of an open file; empty when that fails.
    MappedFile(int fd, std::size_t size);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool isMapped() const { return m_address != nullptr; }
    std::string_view bytes() const { return {static_cast<const char*>(m_address), m_size}; }

private:
    void* m_address = nullptr;
    std::size_t m_size = 0;
};

}  // namespace termora::posixio
