// dictzip's files: readable whole as gzip, and chunk by chunk from the
// sizes the header lists, as dictd and StarDict programs read them.

#include "exchange/DictZip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace termora::exchange {
namespace {

// Reads count bytes from at, least significant first, by walking from the highest byte down and
// shifting; the bytes 0x34 0x12 give 0x1234. at() throws when the range runs past the end.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + std::size_t(i)));
    return value;
}

// windowBits: 15 + 16 reads a gzip file, -15 raw deflate.
std::string inflated(std::string_view bytes, int windowBits, int& status) {
    // One zlib stream over all the input. Each pass drains at most 16384 bytes of output, and the
    // loop ends on Z_STREAM_END, on an error or once the input is used up. The final status is
    // left for the caller to check.
    z_stream stream{};
    inflateInit2(&stream, windowBits);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char buffer[16384];
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_SYNC_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    } while (status == Z_OK && stream.avail_in > 0);
    inflateEnd(&stream);
    return out;
}

// Text that compresses some and not too well, over several chunks.
std::string sampleText(std::size_t size) {
    // The fixed seed gives the same text on every run. A word ends in a newline about one time in
    // nine, and resize cuts the last word so the size is exact.
    std::mt19937 random(7);
    std::string text;
    while (text.size() < size) {
        text += "word" + std::to_string(random() % 5000) + (random() % 9 == 0 ? "\n" : " ");
    }
    text.resize(size);
    return text;
}

// The values that the dictzip extra field lists, plus the offset of the first compressed chunk,
// which follows the name's terminating zero.
struct Header {
    std::size_t chunkSize = 0;
    std::vector<std::uint32_t> chunkSizes;
    std::string name;
    std::size_t dataStart = 0;
};

// Offsets from the gzip layout: XLEN at 10, the subfield ID "RA" at 12, its length at 14 (XLEN
// less the four bytes of ID and length), then version, chunk length and count, then two bytes per
// chunk from 22. Four chunks make XLEN 10 + 8 = 18. EXPECT lets it return what it could read.
Header headerOf(const std::string& dz) {
    Header header;
    EXPECT_EQ(dz.substr(0, 4), std::string("\x1f\x8b\x08\x0c", 4));  // gzip, deflate, FEXTRA | FNAME
    EXPECT_EQ(littleEndian(dz, 4, 4), 0U);                           // no time stamp
    const std::size_t extraLength = littleEndian(dz, 10, 2);
    EXPECT_EQ(dz.substr(12, 2), "RA");
    EXPECT_EQ(littleEndian(dz, 14, 2), extraLength - 4);
    EXPECT_EQ(littleEndian(dz, 16, 2), 1U);  // version
    header.chunkSize = littleEndian(dz, 18, 2);
    const std::size_t chunks = littleEndian(dz, 20, 2);
    EXPECT_EQ(extraLength, 10 + 2 * chunks);
    for (std::size_t c = 0; c < chunks; ++c) header.chunkSizes.push_back(littleEndian(dz, 22 + 2 * c, 2));
    const std::size_t nameStart = 12 + extraLength;
    header.name = dz.substr(nameStart, dz.find('\0', nameStart) - nameStart);
    header.dataStart = nameStart + header.name.size() + 1;
    return header;
}

TEST(DictZip, ReadWholeAsGzipAndChunkByChunkFromTheHeader) {
    // The sizes are empty, less than a chunk, exactly one chunk, and three chunks plus 17 bytes,
    // which gives four chunks with a last chunk of 17 bytes.
    for (const std::size_t size : {std::size_t{0}, std::size_t{10}, kDictZipChunkSize, 3 * kDictZipChunkSize + 17}) {
        const std::string text = sampleText(size);
        const std::string dz = dictZip(text, "glossary.dict");
        int status = 0;
        EXPECT_EQ(inflated(dz, 15 + 16, status), text) << size;
        EXPECT_EQ(status, Z_STREAM_END) << size;

        const Header header = headerOf(dz);
        EXPECT_EQ(header.name, "glossary.dict");
        EXPECT_EQ(header.chunkSize, kDictZipChunkSize);
        // Rounds up: 0 bytes give no chunks and 3 * kDictZipChunkSize + 17 gives 4.
        ASSERT_EQ(header.chunkSizes.size(), (size + kDictZipChunkSize - 1) / kDictZipChunkSize) << size;
        std::size_t at = header.dataStart;
        for (std::size_t c = 0; c < header.chunkSizes.size(); ++c) {
            // Raw deflate (-15) from each chunk's own offset shows that every chunk decodes alone,
            // which is what random access needs. substr clips the last chunk to the text that is
            // left.
            const std::string chunk = inflated(std::string_view(dz).substr(at, header.chunkSizes[c]), -15, status);
            EXPECT_EQ(chunk, text.substr(c * kDictZipChunkSize, kDictZipChunkSize)) << size << " chunk " << c;
            at += header.chunkSizes[c];
        }
    }
}

// Random bytes do not compress, so each chunk grows past its own size and still has to fit the
// two-byte size field.
TEST(DictZip, IncompressibleChunksKeepTheirSizesWithinSixteenBits) {
    std::mt19937 random(11);
    std::string noise(2 * kDictZipChunkSize, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string dz = dictZip(noise, "noise.dict");
    int status = 0;
    EXPECT_EQ(inflated(dz, 15 + 16, status), noise);
    for (const std::uint32_t size : headerOf(dz).chunkSizes) {
        EXPECT_GT(size, kDictZipChunkSize);
        EXPECT_LE(size, 0xFFFFU);
    }
}

// The header holds no time stamp, so two runs must agree byte for byte.
TEST(DictZip, TheSameTextGivesTheSameBytes) {
    const std::string text = sampleText(100000);
    EXPECT_EQ(dictZip(text, "a.dict"), dictZip(text, "a.dict"));
}

}  // namespace
}  // namespace termora::exchange
