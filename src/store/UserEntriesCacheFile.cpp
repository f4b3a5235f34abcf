/*
 * Reads a cache file only as far as it is needed, checking each block against its stored checksum
 * the first time any of its bytes are used. open checks the header (magic, format version, byte
 * order, size and its own checksum), every section's place and the array of block checksums. After
 * that, readBlocks reads any byte range, joins neighbouring blocks not yet read into one read and
 * records each checked block in m_blockRead. readParts points the set's spans into the file but
 * reads only the small parts every search needs. The set later calls readScanned, readRecords and
 * readKeyOrder under m_mutex, and these call fail, which removes the file and throws, when a read
 * or check fails.
 */
#include "store/UserEntriesCacheFile.h"

#include "store/Checksum.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace termora::usercache {

// The device and inode let fail remove the file at the path only when it is still this file.
CacheFile::CacheFile(int fd, std::size_t size, std::string path, RecordNumber builtInCount)
    : m_file(fd, size), m_path(std::move(path)), m_builtInCount(builtInCount) {
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        m_device = info.st_dev;
        m_inode = info.st_ino;
    }
}

bool CacheFile::open() {
    // Only the header is read at first; everything else is placed by it.
    if (m_file.size() < sizeof(format::Header) || !m_file.read(0, sizeof(format::Header))) return false;
    const std::string_view bytes = m_file.bytes();
    std::memcpy(&m_header, bytes.data(), sizeof m_header);
    // fileSize must equal the size held, so a cache cut short or grown since it was written is
    // refused at once.
    if (!std::equal(std::begin(format::kMagic), std::end(format::kMagic), m_header.magic) ||
        m_header.formatVersion != format::kVersion || m_header.byteOrder != format::kByteOrder ||
        m_header.fileSize != bytes.size() ||
        checksum64(bytes.substr(format::kChecksummedFrom, sizeof(format::Header) - format::kChecksummedFrom)) !=
            m_header.checksum) {
        return false;
    }
    // The block checksums end the file; every other section lies in the blocks.
    const format::Place& checksums = m_header.sections[format::kBlockChecksums];
    m_blocksEnd = checksums.offset;
    // The checksum section must start aligned, end the file exactly and hold one std::uint64_t per
    // block.
    if (m_blocksEnd < sizeof(format::Header) || m_blocksEnd % format::kAlignment != 0 || m_blocksEnd > bytes.size() ||
        checksums.size != bytes.size() - m_blocksEnd ||
        checksums.size != format::blockCount(m_blocksEnd) * sizeof(std::uint64_t)) {
        return false;
    }
    // Each section numbered below kBlockChecksums must lie, aligned, between the header and the
    // blocks' end. The check compares size with blocksEnd − offset so that offset + size cannot
    // overflow.
    for (std::size_t s = 0; s < format::kBlockChecksums; ++s) {
        const format::Place& place = m_header.sections[s];
        if (place.offset < sizeof(format::Header) || place.offset % format::kAlignment != 0 ||
            place.offset > m_blocksEnd || place.size > m_blocksEnd - place.offset) {
            return false;
        }
    }
    // The checksum array is checked as a whole before any block is judged by it.
    if (!m_file.read(checksums.offset, checksums.size) ||
        checksum64(bytes.substr(checksums.offset, checksums.size)) != m_header.blockChecksumsChecksum) {
        return false;
    }
    // The span points into m_file's bytes and stays valid as long as m_file does.
    m_blockChecksums = {reinterpret_cast<const std::uint64_t*>(bytes.data() + checksums.offset),
                        checksums.size / sizeof(std::uint64_t)};
    m_blockRead.assign(m_blockChecksums.size(), false);
    return true;
}

// Reads the blocks that hold the bytes, those next to each other at once,
// and checks each against its checksum; a block checked stays as it is.
bool CacheFile::readBlocks(std::uint64_t offset, std::uint64_t size) const {
    // An empty range reads nothing and succeeds wherever it is placed, as an empty section is.
    if (size == 0) return true;
    if (offset < sizeof(format::Header) || offset > m_blocksEnd || size > m_blocksEnd - offset) return false;
    // For example, with 4096-byte blocks, 200 bytes starting 4000 bytes after the header reach
    // from block 0 to block (4000 + 199) / 4096 = 1.
    const std::uint64_t last = (offset + size - 1 - sizeof(format::Header)) / format::kBlockSize;
    for (std::uint64_t block = (offset - sizeof(format::Header)) / format::kBlockSize; block <= last;) {
        if (m_blockRead[block]) {
            ++block;
            continue;
        }
        // A run of blocks not yet read is taken in one read, ending at the first block already
        // checked or after the last one needed.
        std::uint64_t end = block + 1;
        while (end <= last && !m_blockRead[end]) ++end;
        const std::uint64_t from = sizeof(format::Header) + block * format::kBlockSize;
        // The last block ends at the blocks' end, so it may be shorter than kBlockSize.
        const std::uint64_t to =
            std::min<std::uint64_t>(sizeof(format::Header) + end * format::kBlockSize, m_blocksEnd);
        if (!m_file.read(from, to - from)) return false;
        for (; block < end; ++block) {
            const std::uint64_t start = sizeof(format::Header) + block * format::kBlockSize;
            const std::string_view bytes =
                m_file.bytes().substr(start, std::min<std::uint64_t>(format::kBlockSize, to - start));
            // A block that fails its checksum stays unread, and the whole read fails.
            if (checksum64(bytes) != m_blockChecksums[block]) return false;
            m_blockRead[block] = true;
        }
    }
    return true;
}

bool CacheFile::readAt(const char* at, std::size_t size) const {
    // The pointer comes from a view of a section, so it lies inside the file's bytes and gives its
    // offset.
    return readBlocks(static_cast<std::uint64_t>(at - m_file.bytes().data()), size);
}

std::string_view CacheFile::view(format::Section section) const {
    const format::Place& place = m_header.sections[section];
    // Views only: nothing is read or checked here.
    return m_file.bytes().substr(place.offset, place.size);
}

template <typename T>
bool CacheFile::view(format::Section section, std::span<const T>& values) const {
    const std::string_view bytes = view(section);
    // A section must hold whole values, aligned for their type, to be seen as a span.
    if (bytes.size() % sizeof(T) != 0 || reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(T) != 0) return false;
    values = {reinterpret_cast<const T*>(bytes.data()), bytes.size() / sizeof(T)};
    return true;
}

std::optional<std::string_view> CacheFile::section(format::Section section) const {
    const format::Place& place = m_header.sections[section];
    if (!readBlocks(place.offset, place.size)) return std::nullopt;
    return view(section);
}

// Every span is set over its section unread; only the table starts, the figures and the replaced
// records are read whole here.
bool CacheFile::readParts() {
    OwnEntriesParts& parts = m_parts;
    PackedEntries& e = parts.entries;
    std::span<const std::uint32_t> tableStarts;
    std::span<const std::uint64_t> figures;
    if (!view(format::kKeyStarts, e.keyStarts) || !view(format::kExpansionStarts, e.expansionStarts) ||
        !view(format::kAnagramKeyStarts, e.anagramKeyStarts) || !view(format::kAnagramLetters, e.anagramLetters) ||
        !view(format::kKeyOrder, e.keyOrder) || !view(format::kKeyRanks, e.keyRanks) ||
        !view(format::kTableStarts, tableStarts) || !view(format::kReplacedBy, parts.replacedBy) ||
        !view(format::kOwnFrom, parts.ownFrom) || !view(format::kReplaced, parts.replaced) ||
        !view(format::kFigures, figures)) {
        return false;
    }
    e.text = view(format::kText);
    e.lowered = view(format::kLowered);
    e.anagramKeys = view(format::kAnagramKeys);
    // The table starts must number exactly as many as the set's own table starts; they are copied
    // out of the file.
    if (tableStarts.size() != e.tableStarts.size() || figures.size() != 3 ||
        !readValues(tableStarts, 0, tableStarts.size()) || !readValues(figures, 0, figures.size()) ||
        !readValues(parts.replaced, 0, parts.replaced.size())) {
        return false;
    }
    std::copy(tableStarts.begin(), tableStarts.end(), e.tableStarts.begin());
    e.textChecksum = figures[0];
    constexpr auto kMostAdded = std::uint64_t(std::numeric_limits<int>::max());
    // The counts must fit the int fields they are stored in.
    if (figures[1] > kMostAdded || figures[2] > kMostAdded) return false;
    parts.addedKeys = static_cast<int>(figures[1]);
    parts.addedMeanings = static_cast<int>(figures[2]);
    // Each built-in record once, and one of the built-in set's.
    for (std::size_t i = 0; i < parts.replaced.size(); ++i) {
        // Strictly increasing, so no built-in record is replaced twice, and each below the
        // built-in set's count.
        if (parts.replaced[i] >= m_builtInCount || (i > 0 && parts.replaced[i] <= parts.replaced[i - 1])) return false;
    }
    // Only the first and the last start of each table are read here, for frameFits to judge the
    // set's frame; the others are read with the records they belong to.
    const auto readEnds = [&](std::span<const std::uint32_t> starts) {
        return starts.empty() || (readValues(starts, 0, 1) && readValues(starts, starts.size() - 1, starts.size()));
    };
    // replacedBy and ownFrom must each hold one value per record.
    return readEnds(e.keyStarts) && readEnds(e.expansionStarts) && readEnds(e.anagramKeyStarts) && frameFits(e) &&
           parts.replacedBy.size() == e.count() && parts.ownFrom.size() == e.count();
}

// Pieces of the records first up to end, in the order given, table by
// table, each piece of a whole table once.
bool CacheFile::readTables(std::initializer_list<Piece> pieces, RecordNumber first, RecordNumber end) const {
    // Table t holds records tables[t] up to tables[t + 1]. For example, with starts 0, 10 and 25,
    // records 5 to 12 read 5–10 of table 0 and 10–12 of table 1; neither is whole, so neither is
    // marked. Pieces are read in the order given, so the starts come before the text that they
    // locate.
    const auto& tables = m_parts.entries.tableStarts;
    if (first > end || end > m_parts.entries.count()) return false;
    for (std::size_t t = 0; t + 1 < tables.size(); ++t) {
        const RecordNumber from = std::max(first, tables[t]);
        const RecordNumber to = std::min(end, tables[t + 1]);
        for (const Piece piece : pieces) {
            // A piece of a table read whole is skipped. Stretches read in part may be asked for
            // again, and readBlocks then skips the blocks already checked.
            if (from >= to || m_tablesRead[piece][t]) continue;
            if (!readPiece(piece, from, to)) return false;
            if (from == tables[t] && to == tables[t + 1]) m_tablesRead[piece][t] = true;
        }
    }
    return true;
}

// A piece of records first up to end; the starts it goes by read before.
bool CacheFile::readPiece(Piece piece, RecordNumber first, RecordNumber end) const {
    const PackedEntries& e = m_parts.entries;
    switch (piece) {
        // end + 1 starts, because record r's key runs from starts[r] to starts[r + 1].
        case kKeyStarts: return readValues(e.keyStarts, first, end + 1) && keysFit(e, first, end);
        case kExpansionStarts: return readValues(e.expansionStarts, first, end + 1) && expansionsFit(e, first, end);
        case kAnagramKeyStarts: return readValues(e.anagramKeyStarts, first, end + 1) && anagramKeysFit(e, first, end);
        // The key starts used here are read and checked earlier in the same list of pieces.
        case kLoweredKeys: return readText(e.lowered, e.keyStarts[first], e.keyStarts[end]);
        case kLoweredExpansions: return readText(e.lowered, e.expansionStarts[first], e.expansionStarts[end]);
        case kAnagramKeys:
            return readValues(e.anagramLetters, first, end) &&
                   readText(e.anagramKeys, e.anagramKeyStarts[first], e.anagramKeyStarts[end]);
        // Records fall through to the reads below the switch.
        case kRecords: break;
        case kPieceCount: return false;
    }
    if (!readText(e.text, e.keyStarts[first], e.keyStarts[end]) ||
        !readText(e.text, e.expansionStarts[first], e.expansionStarts[end]) || !readValues(e.keyRanks, first, end) ||
        !keyRanksFit(e, first, end) || !readValues(m_parts.replacedBy, first, end) ||
        !readValues(m_parts.ownFrom, first, end)) {
        return false;
    }
    for (RecordNumber r = first; r < end; ++r) {
        const RecordNumber replaced = m_parts.replacedBy[r];
        // Each replaced record must be kNoRecord or a built-in record, and where the user's
        // meanings begin must lie within the expansion.
        if ((replaced != OwnEntriesParts::kNoRecord && replaced >= m_builtInCount) ||
            m_parts.ownFrom[r] > e.expansion(r).size()) {
            return false;
        }
    }
    return true;
}

bool CacheFile::readOrigins() {
    // The names are read through section; the starts and origins are viewed, then read whole.
    const auto names = section(format::kOriginNames);
    return view(format::kOriginStarts, m_parts.originStarts) && view(format::kOrigins, m_parts.origins) &&
           readValues(m_parts.originStarts, 0, m_parts.originStarts.size()) &&
           readValues(m_parts.origins, 0, m_parts.origins.size()) && names && readOriginNames(*names, m_parts) &&
           originsFit(m_parts);
}

bool CacheFile::readKeyOrderNow() const {
    // Success is kept, so the key order is read and checked once; a failure is tried again on the
    // next call.
    if (!m_keyOrderRead) {
        const PackedEntries& e = m_parts.entries;
        m_keyOrderRead = readValues(e.keyOrder, 0, e.keyOrder.size()) && keyOrderFits(e);
    }
    return m_keyOrderRead;
}

bool CacheFile::readAll() const {
    const std::lock_guard lock(m_mutex);
    // Every piece of every record in one pass, under the lock the searches' reads take too.
    return readTables({kKeyStarts, kExpansionStarts, kAnagramKeyStarts, kLoweredKeys, kLoweredExpansions, kAnagramKeys,
                       kRecords},
                      0, m_parts.entries.count()) &&
           readKeyOrderNow();
}

void CacheFile::readScanned(ScannedPart part, RecordNumber first, RecordNumber end) const {
    const std::lock_guard lock(m_mutex);
    // Each scanned part reads its starts before the lowered or anagram text that they locate.
    const bool read = part == ScannedPart::Keys         ? readTables({kKeyStarts, kLoweredKeys}, first, end)
                      : part == ScannedPart::Expansions ? readTables({kExpansionStarts, kLoweredExpansions}, first, end)
                                                        : readTables({kAnagramKeyStarts, kAnagramKeys}, first, end);
    if (!read) fail();
}

void CacheFile::readRecords(std::span<const RecordNumber> records) const {
    const std::lock_guard lock(m_mutex);
    // When the records asked for number at least a sixteenth of the set, the whole set is read in
    // one pass: with 1600 records, 100 or more. With fewer than 16 records, count / 16 is 0, so
    // any request reads them all.
    const RecordNumber count = m_parts.entries.count();
    const auto read = [&](RecordNumber first, RecordNumber end) {
        if (!readTables({kKeyStarts, kExpansionStarts, kAnagramKeyStarts, kRecords}, first, end)) fail();
    };
    // Many records are read with all the others, in one pass.
    if (records.size() >= count / 16) return read(0, count);
    // Consecutive record numbers are joined into stretches: 3, 4, 5 and 9 read as 3–6 and 9–10.
    for (std::size_t i = 0; i < records.size();) {
        const RecordNumber first = records[i];
        RecordNumber end = first + 1;
        for (++i; i < records.size() && records[i] == end; ++i) ++end;
        // A record beyond the set fails like a damaged cache, throwing before any read.
        if (first >= count) fail();
        read(first, end);
    }
}

void CacheFile::readKeyOrder() const {
    const std::lock_guard lock(m_mutex);
    if (!readKeyOrderNow()) fail();
}

// The cache no longer holds what it held when it was opened: it is removed
// (when it is still the file opened), so that the next load makes it anew.
void CacheFile::fail() const {
    struct stat info {};
    // lstat does not follow a link at the path. With an empty path (readCache), nothing is
    // removed.
    if (!m_path.empty() && ::lstat(m_path.c_str(), &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode) {
        ::unlink(m_path.c_str());
    }
    // Always throws, so callers that fail never go on with a part unread.
    throw OwnEntriesUnreadable("The cache of your own entries was cut short or changed while it was read" +
                               (m_path.empty() ? std::string() : ": " + m_path));
}

}  // namespace termora::usercache
