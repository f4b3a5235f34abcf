#pragma once
// A file's bytes copied into this process's own memory, piece by piece as
// they are asked for, each at its offset in the file: offsets into the file
// are offsets into the copy, and the pieces never asked for cost no memory
// (they read as zero bytes). Unlike a mapping of the file, a copy does not
// kill the process when the file shrinks under it (a mapped page past the
// new end raises SIGBUS): a piece the file no longer holds is reported as
// not read, and the pieces copied before stay as they were.

#include <cstddef>
#include <string_view>

namespace termora::posixio {

class FileCopy {
public:
    // Room for the first size bytes of an open file, whose descriptor the
    // copy keeps (a duplicate) to read from; empty when either fails.
    FileCopy(int fd, std::size_t size);
    ~FileCopy();
    FileCopy(const FileCopy&) = delete;
    FileCopy& operator=(const FileCopy&) = delete;

    bool isOpen() const { return m_address != nullptr; }
    std::size_t size() const { return m_size; }
    // The copy; only the pieces read hold the file's bytes.
    std::string_view bytes() const { return {static_cast<const char*>(m_address), m_size}; }

    // Reads the file's bytes [offset, offset + size) into the copy: false
    // when the file no longer holds them all or cannot be read.
    bool read(std::size_t offset, std::size_t size) const;

private:
    int m_fd = -1;
    void* m_address = nullptr;
    std::size_t m_size = 0;
};

}  // namespace termora::posixio
