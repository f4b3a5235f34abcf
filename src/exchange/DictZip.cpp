#include "exchange/DictZip.h"

#include "exchange/ExportError.h"

#include <zlib.h>

#include <cstdint>

namespace termora::exchange {
namespace {

// The gzip header (RFC 1952) with dictzip's extra field: flags FEXTRA and
// FNAME, maximum compression, Unix.
constexpr unsigned char kFlagExtra = 0x04;
constexpr unsigned char kFlagName = 0x08;
constexpr unsigned char kMaximumCompression = 2;
constexpr unsigned char kUnix = 3;
// The extra field: "RA", its length, version 1, chunk size, chunk count,
// then one size per chunk, each 16 bits little-endian.
constexpr std::size_t kExtraFixedBytes = 10;

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

class Deflater {
public:
    Deflater() {
        // Raw deflate (no zlib header), as dictzip sets it up.
        if (deflateInit2(&m_stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
            Z_OK) {
            throw ExportError("Cannot compress the dictionary: zlib did not start");
        }
    }
    ~Deflater() { deflateEnd(&m_stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Deflates the piece and appends it to out: a chunk ends with a full
    // flush, the last call with Z_FINISH. Gives the number of bytes appended.
    std::size_t deflate(std::string_view piece, int flush, std::string& out) {
        const std::size_t before = out.size();
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        m_stream.avail_in = static_cast<uInt>(piece.size());
        unsigned char buffer[64 * 1024];
        int status = Z_OK;
        do {
            m_stream.next_out = buffer;
            m_stream.avail_out = sizeof buffer;
            status = ::deflate(&m_stream, flush);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                throw ExportError("Cannot compress the dictionary: zlib failed");
            out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - m_stream.avail_out);
        } while (m_stream.avail_out == 0 || (flush == Z_FINISH && status == Z_OK));
        return out.size() - before;
    }

private:
    z_stream m_stream{};
};

}  // namespace

std::string dictZip(std::string_view text, std::string_view fileName) {
    const std::size_t chunks = (text.size() + kDictZipChunkSize - 1) / kDictZipChunkSize;
    const std::size_t extraLength = kExtraFixedBytes + 2 * chunks;
    if (extraLength > 0xFFFF) {
        throw ExportError("The dictionary is too large for a dictzip file (" + std::to_string(text.size()) +
                          " bytes, at most " + std::to_string((0xFFFF - kExtraFixedBytes) / 2 * kDictZipChunkSize) +
                          ")");
    }
    std::string header;
    header += '\x1f';
    header += '\x8b';
    header += static_cast<char>(Z_DEFLATED);
    header += static_cast<char>(kFlagExtra | kFlagName);
    putLittleEndian(header, 0, 4);  // no time stamp
    header += static_cast<char>(kMaximumCompression);
    header += static_cast<char>(kUnix);
    putLittleEndian(header, static_cast<std::uint32_t>(extraLength), 2);
    header += "RA";
    putLittleEndian(header, static_cast<std::uint32_t>(extraLength - 4), 2);
    putLittleEndian(header, 1, 2);  // version
    putLittleEndian(header, kDictZipChunkSize, 2);
    putLittleEndian(header, static_cast<std::uint32_t>(chunks), 2);
    const std::size_t chunkSizesAt = header.size();
    header.append(2 * chunks, '\0');
    header.append(fileName);
    header += '\0';

    std::string out = header;
    Deflater deflater;
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        const std::size_t size =
            deflater.deflate(text.substr(chunk * kDictZipChunkSize, kDictZipChunkSize), Z_FULL_FLUSH, out);
        // Deflate never grows a chunk by more than a few bytes a block.
        if (size > 0xFFFF) throw ExportError("Cannot compress the dictionary: a chunk grew past 64 KiB");
        out[chunkSizesAt + 2 * chunk] = static_cast<char>(size & 0xFF);
        out[chunkSizesAt + 2 * chunk + 1] = static_cast<char>(size >> 8);
    }
    deflater.deflate({}, Z_FINISH, out);
    const uLong crc = crc32_z(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(text.data()), text.size());
    putLittleEndian(out, static_cast<std::uint32_t>(crc), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(text.size() & 0xFFFFFFFF), 4);
    return out;
}

}  // namespace termora::exchange
