#pragma once
// A cache file of the user's entries (UserEntriesCacheFormat.h) read as far
// as it is needed: its header and block checksums when it is opened, each
// block the first time something in it is read, checked against its
// checksum. The file's bytes stay as they were when it is cut short or
// written while the process runs (MappedFile.h); where they cannot be kept
// so, a block the file no longer holds, or holds changed, fails its read.
// As the reader of the set it holds (OwnEntries.h), it reads the parts a
// search comes to and checks that they lie inside the set.

#include "platform/MappedFile.h"
#include "store/OwnEntries.h"
#include "store/UserEntriesCacheFormat.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace termora::usercache {

class CacheFile final : public OwnEntriesReader {
public:
    // The open cache file fd of size bytes, at path (where it is removed
    // when a part of it turns out damaged; empty: nowhere), beside a
    // built-in set of builtInCount records.
    CacheFile(int fd, std::size_t size, std::string path, RecordNumber builtInCount);

    // Reads and checks the header and the block checksums: false when the
    // file is no whole cache of this format.
    bool open();
    // A section's bytes, read; nothing when the file does not hold them.
    std::optional<std::string_view> section(format::Section section) const;
    // Views the set's parts and reads those every search needs (the tables,
    // the figures, the built-in records replaced, the frame): false when
    // they cannot be read or do not fit together.
    bool readParts();
    const OwnEntriesParts& parts() const { return m_parts; }
    // Every part of every record: false when one cannot be read.
    bool readAll() const;
    // The origins of the user's meanings and their names, read whole and
    // found to fit the set: false when they do not. A set read without them
    // knows no origins.
    bool readOrigins();

    void readScanned(ScannedPart part, RecordNumber first, RecordNumber end) const override;
    void readRecords(std::span<const RecordNumber> records) const override;
    void readKeyOrder() const override;

private:
    // What is read of a stretch of records at once: where their keys,
    // expansions and anagram keys start; their lowered keys and expansions
    // (scanned by the searches); their anagram keys and letter sets; and
    // what is read of the records a search found (their keys and expansions,
    // key ranks, replaced records and where the user's meanings begin).
    enum Piece : std::size_t {
        kKeyStarts,
        kExpansionStarts,
        kAnagramKeyStarts,
        kLoweredKeys,
        kLoweredExpansions,
        kAnagramKeys,
        kRecords,
        kPieceCount
    };

    bool readBlocks(std::uint64_t offset, std::uint64_t size) const;
    bool readAt(const char* at, std::size_t size) const;
    template <typename T>
    bool readValues(std::span<const T> values, std::size_t first, std::size_t end) const {
        return first <= end && end <= values.size() &&
               readAt(reinterpret_cast<const char*>(values.data() + first), (end - first) * sizeof(T));
    }
    bool readText(std::string_view text, std::size_t from, std::size_t to) const {
        return from <= to && to <= text.size() && readAt(text.data() + from, to - from);
    }
    template <typename T>
    bool view(format::Section section, std::span<const T>& values) const;
    std::string_view view(format::Section section) const;

    bool readTables(std::initializer_list<Piece> pieces, RecordNumber first, RecordNumber end) const;
    bool readPiece(Piece piece, RecordNumber first, RecordNumber end) const;
    bool readKeyOrderNow() const;
    [[noreturn]] void fail() const;

    posixio::MappedFile m_file;
    std::string m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    RecordNumber m_builtInCount;
    format::Header m_header;
    std::uint64_t m_blocksEnd = 0;
    std::span<const std::uint64_t> m_blockChecksums;
    OwnEntriesParts m_parts;

    mutable std::mutex m_mutex;
    mutable std::vector<bool> m_blockRead;
    // Whole tables of which a piece was read and checked.
    mutable std::array<std::array<bool, kLetterBucketCount>, kPieceCount> m_tablesRead{};
    mutable bool m_keyOrderRead = false;
};

}  // namespace termora::usercache
