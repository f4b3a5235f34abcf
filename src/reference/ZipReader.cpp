#include "reference/ZipReader.h"

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace termora::reference {
namespace {

// The records of the archive format (APPNOTE.TXT of PKWARE): their
// signatures and fixed sizes.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kDirectorySignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
// The end record may be followed by a comment of up to 64 KiB.
constexpr std::size_t kMostCommentSize = 0xFFFF;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kEncryptedFlag = 1;

// Little-endian fields of a record.
std::uint16_t field16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}
std::uint32_t field32(std::string_view bytes, std::size_t at) {
    return field16(bytes, at) | static_cast<std::uint32_t>(field16(bytes, at + 2)) << 16;
}

// Counts lines and the length of the current line across the pieces of a
// member, with the line rules of the program's text files.
class TextShape {
public:
    // What passes a limit in this piece, or nothing.
    std::optional<std::string> add(std::string_view piece, const MemberLimits& limits) {
        for (const char c : piece) {
            if (c == '\n' && m_afterCr) {  // the second half of a CR LF
                m_afterCr = false;
                continue;
            }
            m_afterCr = c == '\r';
            if (m_atLineStart) {
                if (++m_lines > limits.lines)
                    return "the member has more than " + std::to_string(limits.lines) + " lines";
                m_atLineStart = false;
            }
            if (c == '\r' || c == '\n') {
                m_lineLength = 0;
                m_atLineStart = true;
            } else if (++m_lineLength > limits.lineLength) {
                return "line " + std::to_string(m_lines) + " of the member is longer than " +
                       std::to_string(limits.lineLength) + " bytes";
            }
        }
        return std::nullopt;
    }

private:
    std::size_t m_lines = 0;
    std::size_t m_lineLength = 0;
    bool m_atLineStart = true;
    bool m_afterCr = false;
};

// size bytes at offset of the file, all of them or nothing.
std::optional<std::string> readAt(int fd, std::uint64_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t done = 0; done < size;) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

}  // namespace

ZipReader::~ZipReader() { close(); }

void ZipReader::open(const std::string& path) {
    close();
    const auto fail = [&](const std::string& cause) {
        return ZipError("Cannot open archive \"" + path + "\": " + cause);
    };
    // Opened without blocking and checked first: a fifo under the archive's
    // name would otherwise hold the window forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw fail(std::strerror(errno));
    const auto failClosing = [&](const std::string& cause) {
        ::close(fd);
        return fail(cause);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        throw failClosing(S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "Not a regular file");
    }
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);
    const std::string notAnArchive = "Not a zip archive";
    // The end record is the last one with its signature whose comment runs
    // to the end of the file.
    const std::size_t tailSize =
        static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kEndSize + kMostCommentSize));
    const std::optional<std::string> tail = readAt(fd, fileSize - tailSize, tailSize);
    if (!tail) throw failClosing("Read error: " + std::string(std::strerror(errno)));
    std::optional<std::size_t> end;
    for (std::size_t at = tailSize >= kEndSize ? tailSize - kEndSize + 1 : 0; at-- > 0;) {
        if (field32(*tail, at) == kEndSignature && at + kEndSize + field16(*tail, at + 20) == tailSize) {
            end = at;
            break;
        }
    }
    if (!end) throw failClosing(notAnArchive);
    const std::string_view record = std::string_view(*tail).substr(*end);
    const std::uint64_t endOffset = fileSize - tailSize + *end;
    const std::uint16_t count = field16(record, 10);
    const std::uint32_t directorySize = field32(record, 12);
    const std::uint32_t directoryOffset = field32(record, 16);
    // One disk, the directory right before the end record (the archives
    // read here carry nothing between them).
    if (field16(record, 4) != 0 || field16(record, 6) != 0 || field16(record, 8) != count ||
        std::uint64_t{directoryOffset} + directorySize != endOffset) {
        throw failClosing("Zip archive inconsistent");
    }
    const std::optional<std::string> directory = readAt(fd, directoryOffset, directorySize);
    if (!directory) throw failClosing("Read error: " + std::string(std::strerror(errno)));
    std::vector<Member> members;
    std::size_t at = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        if (directory->size() - at < kDirectoryEntrySize || field32(*directory, at) != kDirectorySignature) {
            throw failClosing("Zip archive inconsistent");
        }
        const std::size_t entrySize = kDirectoryEntrySize + field16(*directory, at + 28) +
                                      field16(*directory, at + 30) + field16(*directory, at + 32);
        if (directory->size() - at < entrySize) throw failClosing("Zip archive inconsistent");
        Member member;
        member.flags = field16(*directory, at + 8);
        member.method = field16(*directory, at + 10);
        member.crc = field32(*directory, at + 16);
        member.packedSize = field32(*directory, at + 20);
        member.size = field32(*directory, at + 24);
        member.localHeader = field32(*directory, at + 42);
        member.name = directory->substr(at + kDirectoryEntrySize, field16(*directory, at + 28));
        if (std::uint64_t{member.localHeader} + kLocalHeaderSize + member.packedSize > directoryOffset) {
            throw failClosing("Zip archive inconsistent");
        }
        members.push_back(std::move(member));
        at += entrySize;
    }
    if (at != directory->size()) throw failClosing("Zip archive inconsistent");
    m_fd = fd;
    m_fileSize = fileSize;
    m_members = std::move(members);
    m_path = path;
}

std::string ZipReader::extract(const std::string& memberName, const MemberLimits& limits) const {
    const auto fail = [&](const std::string& cause) {
        return ZipError("Cannot extract \"" + memberName + "\" from \"" + m_path + "\": " + cause);
    };
    if (m_fd < 0) throw ZipError("Cannot extract \"" + memberName + "\": no archive is open");

    const auto found = std::find_if(m_members.begin(), m_members.end(),
                                    [&](const Member& member) { return member.name == memberName; });
    if (found == m_members.end()) throw fail("No such file");
    const Member& member = *found;
    if ((member.flags & kEncryptedFlag) != 0) throw fail("the member is encrypted, and no password is ever given");
    if (member.method != kStored && member.method != kDeflated) throw fail("Compression method not supported");

    // The local header names the member as the directory does; its data
    // follows its name and extra field, and lies before the directory.
    const std::optional<std::string> local = readAt(m_fd, member.localHeader, kLocalHeaderSize);
    if (!local || field32(*local, 0) != kLocalSignature || field16(*local, 8) != member.method) {
        throw fail("Zip archive inconsistent");
    }
    const std::uint64_t dataOffset =
        std::uint64_t{member.localHeader} + kLocalHeaderSize + field16(*local, 26) + field16(*local, 28);
    const std::optional<std::string> localName =
        readAt(m_fd, member.localHeader + kLocalHeaderSize, field16(*local, 26));
    if (!localName || *localName != member.name || dataOffset + member.packedSize > m_fileSize) {
        throw fail("Zip archive inconsistent");
    }
    const std::optional<std::string> packed = readAt(m_fd, dataOffset, member.packedSize);
    if (!packed) throw fail("Read error: " + std::string(std::strerror(errno)));

    // Trust no stated size before it is met: what the member expands to is
    // counted as it expands, and the sizes and the CRC are compared at its end.
    std::string bytes;
    TextShape shape;
    const auto take = [&](std::string_view piece) {
        if (bytes.size() + piece.size() > limits.bytes)
            throw fail("the member expands to more than " + std::to_string(limits.bytes) + " bytes");
        if (const auto excess = shape.add(piece, limits)) throw fail(*excess);
        bytes.append(piece);
    };
    if (member.method == kStored) {
        take(*packed);
    } else {
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw fail("Cannot start inflating");
        struct Ender {
            z_stream& stream;
            ~Ender() { inflateEnd(&stream); }
        } ender{stream};
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed->data()));
        stream.avail_in = static_cast<uInt>(packed->size());
        char buffer[64 * 1024];
        for (int status = Z_OK; status != Z_STREAM_END;) {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) throw fail("Compression error");
            take(std::string_view(buffer, sizeof buffer - stream.avail_out));
            if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) throw fail("Premature end of file");
        }
        if (stream.avail_in != 0) throw fail("Zip archive inconsistent");
    }
    if (bytes.size() != member.size) throw fail("Zip archive inconsistent");
    if (crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())) !=
        member.crc) {
        throw fail("CRC error");
    }
    return bytes;
}

void ZipReader::close() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
    m_fileSize = 0;
    m_members.clear();
    m_path.clear();
}

}  // namespace termora::reference
