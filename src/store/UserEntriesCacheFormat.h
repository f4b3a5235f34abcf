#pragma once
// How a cache of the user's entries (UserEntriesCache.h) lays out its bytes:
// a header, then sections each at a multiple of eight bytes from the start
// (so that a copy of the file is searched in place), then a checksum of each
// block of the bytes between. A process reads the header at its start and
// checks each block only when a search first reads it, so that a look-up
// costs the same whatever the number of the user's entries.

#include <cstddef>
#include <cstdint>

namespace termora::usercache::format {

// Raised whenever the layout or the meaning of a cache's bytes changes.
inline constexpr std::uint32_t kVersion = 4;
inline constexpr char kMagic[8] = {'T', 'e', 'r', 'm', 'o', 'r', 'a', 'U'};
// Stored as a number: a cache from a machine of the other byte order reads
// as another number.
inline constexpr std::uint32_t kByteOrder = 0x01020304;
inline constexpr std::size_t kAlignment = 8;
// Small enough that a search that reads a few entries checks little more
// than those, large enough that the block checksums are a small part.
inline constexpr std::size_t kBlockSize = 16 * 1024;

enum Section : std::size_t {
    kProgramVersion,
    kBuiltIn,  // the built-in set's text checksum and record count
    kFingerprint,
    kText,
    kLowered,
    kAnagramKeys,
    kKeyStarts,
    kExpansionStarts,
    kAnagramKeyStarts,
    kAnagramLetters,
    kKeyOrder,
    kKeyRanks,
    kTableStarts,  // empty when the files hold no entry
    kReplacedBy,
    kOwnFrom,
    kReplaced,
    kFigures,  // the set's text checksum, the keys and meanings it adds
    kOriginStarts,
    kOrigins,
    kOriginNames,  // the files and domains the origins number
    kBadLines,
    kBlockChecksums,  // last: one for each block between the header and it
    kSectionCount,
};

struct Place {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

struct Header {
    char magic[8] = {};
    std::uint64_t checksum = 0;  // of every byte of the header after it
    std::uint32_t formatVersion = 0;
    std::uint32_t byteOrder = 0;
    std::uint64_t fileSize = 0;
    std::uint64_t blockChecksumsChecksum = 0;
    Place sections[kSectionCount];
};
inline constexpr std::size_t kChecksummedFrom = offsetof(Header, formatVersion);

// The blocks cover the bytes from the end of the header up to the block
// checksums, the last block what is left.
constexpr std::uint64_t blockCount(std::uint64_t blocksEnd) {
    return blocksEnd <= sizeof(Header) ? 0 : (blocksEnd - sizeof(Header) + kBlockSize - 1) / kBlockSize;
}

}  // namespace termora::usercache::format
