/*
 * Loads the user's set either from its cache file or from the user's files, and makes a new cache
 * after loading from the files. load surveys the data folder, tries the cache through
 * readCacheFile and readCacheAt, and otherwise loads the files; it then writes a new cache only
 * when the survey shows the files stood still. cacheBytes lays the sections out through Writer,
 * which reserves a zeroed header, aligns each section and places the block checksums last. It then
 * hands the bytes to withChecksums, which fills every checksum over the finished bytes.
 * readCacheAt takes a cache only when its program version, built-in identity and fingerprint
 * sections equal the current ones.
 */
#include "store/UserEntriesCache.h"

#include "base/TermoraConstants.h"
#include "platform/FileDescriptor.h"
#include "platform/PrivateFolder.h"
#include "store/ByteFields.h"
#include "store/Checksum.h"
#include "store/UserEntriesCacheFile.h"
#include "store/UserEntriesCacheFormat.h"
#include "store/UserFiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <span>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termora::usercache {
namespace {

using format::Section;

// The values' own memory seen as bytes, in this machine's layout; the view borrows that memory, so
// it must not outlive the values.
template <typename T>
std::string_view bytesOf(std::span<const T> values) {
    return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

// The values as consecutive 8-byte fields: readParts takes the kFigures section back as exactly
// three std::uint64_t. The list's backing array lives until the full expression ends, and the
// string copies it before then.
std::string numbers(std::initializer_list<std::uint64_t> values) {
    return std::string(bytesOf(std::span<const std::uint64_t>(values.begin(), values.size())));
}

// A cache made beside a built-in set with another text checksum or record count fails the kBuiltIn
// match in readCacheAt.
std::string builtInIdentity(const PackedEntries& builtIn) { return numbers({builtIn.textChecksum, builtIn.count()}); }

// Each bad line as its number, file and reason, in the order readBadLines takes them back.
std::string badLineBytes(const std::vector<BadLine>& badLines) {
    std::string bytes;
    for (const BadLine& bad : badLines) {
        bytefields::appendNumber(bytes, static_cast<std::uint64_t>(bad.line));
        bytefields::appendText(bytes, bad.file);
        bytefields::appendText(bytes, bad.reason);
    }
    return bytes;
}

// False on a field cut short or a line number beyond int; readCacheAt then drops the whole result,
// partly filled list included.
bool readBadLines(std::string_view bytes, std::vector<BadLine>& badLines) {
    while (!bytes.empty()) {
        // Emplaced first so that takeText writes the file and reason straight into the new entry.
        BadLine& bad = badLines.emplace_back();
        std::uint64_t line = 0;
        if (!bytefields::takeNumber(bytes, line) || line > std::uint64_t(std::numeric_limits<int>::max()) ||
            !bytefields::takeText(bytes, bad.file) || !bytefields::takeText(bytes, bad.reason)) {
            return false;
        }
        bad.line = static_cast<int>(line);
    }
    return true;
}

class Writer {
public:
    // The header's bytes are held zeroed at the start, so that section offsets count from the
    // start of the file and no section can have offset 0; finish copies the real header over them.
    Writer() : m_bytes(sizeof(format::Header), '\0') {}

    void add(Section section, std::string_view bytes) {
        // Each section starts on a multiple of kAlignment, which CacheFile::open requires and
        // which CacheFile::view needs to see a section as a span of typed values.
        align();
        m_header.sections[section] = {m_bytes.size(), bytes.size()};
        m_bytes += bytes;
    }
    template <typename T>
    void add(Section section, std::span<const T> values) {
        add(section, bytesOf(values));
    }

    std::string finish() {
        // A section never added is empty, at the end of the blocks.
        align();
        // Offset 0 can only mean a section never added. Placing it at the current end makes it an
        // empty section that passes open's bounds check.
        for (format::Place& place : m_header.sections) {
            if (place.offset == 0) place.offset = m_bytes.size();
        }
        // The bytes are already aligned here, so the checksum section added next starts exactly
        // where the counted blocks end: withChecksums and open both take that offset as the
        // blocks' end.
        const std::uint64_t blocks = format::blockCount(m_bytes.size());
        // Zeros for now; withChecksums fills one checksum per block.
        add(format::kBlockChecksums, std::string(blocks * sizeof(std::uint64_t), '\0'));
        std::copy(std::begin(format::kMagic), std::end(format::kMagic), m_header.magic);
        m_header.formatVersion = format::kVersion;
        m_header.byteOrder = format::kByteOrder;
        m_header.fileSize = m_bytes.size();
        // The header must be in the bytes before withChecksums, which reads the place of the
        // checksum section from them.
        std::memcpy(m_bytes.data(), &m_header, sizeof m_header);
        return withChecksums(std::move(m_bytes));
    }

private:
    // Rounds the size up to the next multiple of kAlignment; with an alignment of 8, for instance,
    // 13 bytes become (13 + 7) / 8 * 8 = 16.
    void align() {
        m_bytes.resize((m_bytes.size() + format::kAlignment - 1) / format::kAlignment * format::kAlignment, '\0');
    }

    std::string m_bytes;
    format::Header m_header;
};

std::optional<CachedEntries> readCacheAt(int fd, const std::string& path, const PackedEntries& builtIn,
                                         std::string_view fingerprint, Reading reading) {
    struct stat info {};
    // The file must hold at least a header, and its size must fit a std::size_t for CacheFile to
    // hold it.
    if (::fstat(fd, &info) != 0 || info.st_size < off_t(sizeof(format::Header)) ||
        std::uint64_t(info.st_size) > std::numeric_limits<std::size_t>::max()) {
        return std::nullopt;
    }
    // Shared, because the set built from it keeps the file as its reader for the reads a search
    // makes later.
    const auto file = std::make_shared<CacheFile>(fd, std::size_t(info.st_size), path, builtIn.count());
    if (!file->open()) return std::nullopt;
    // section reads and checks the blocks under a section; a failed read counts as a mismatch.
    const auto matches = [&](Section section, std::string_view expected) {
        const auto bytes = file->section(section);
        return bytes && *bytes == expected;
    };
    // The identity sections are compared before anything else is read, so a cache made for other
    // files or another program costs only the header and these few bytes.
    if (!matches(format::kProgramVersion, constants::kVersion) ||
        !matches(format::kBuiltIn, builtInIdentity(builtIn)) || !matches(format::kFingerprint, fingerprint)) {
        return std::nullopt;
    }
    CachedEntries cached;
    const auto badLines = file->section(format::kBadLines);
    const auto tableStarts = file->section(format::kTableStarts);
    if (!badLines || !readBadLines(*badLines, cached.badLines) || !tableStarts) return std::nullopt;
    // No table starts means the cache was made with no entry (cacheBytes then adds no
    // kTableStarts, which finish leaves empty), so own stays nullptr.
    if (tableStarts->empty()) return cached;
    // AsSearched reads only what every search needs. Whole also reads every record and the
    // origins, so the set never goes back to the file.
    if (!file->readParts() || (reading == Reading::Whole && (!file->readAll() || !file->readOrigins()))) {
        return std::nullopt;
    }
    cached.own = std::make_unique<const OwnEntries>(builtIn, file->parts(), file);
    return cached;
}

// The cache file when it is one this user made and nobody else may change.
std::optional<CachedEntries> readCacheFile(const std::string& path, const PackedEntries& builtIn,
                                           std::string_view fingerprint, Reading reading) {
    const posixio::FileDescriptor file(posixio::openPrivateFile(path));
    if (!file.isOpen()) return std::nullopt;
    return readCacheAt(file.get(), path, builtIn, fingerprint, reading);
}

// Removes the new files of writers that were stopped before they renamed
// theirs into place (replaceFile names them after the cache and six
// characters); an hour old, no writer is at them any more.
void removeLeftovers(const std::string& folder) {
    // closedir runs on every return, including when a removal fails.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return;
    const std::string prefix = std::string(kFileName) + ".";
    const std::time_t anHourAgo = std::time(nullptr) - 3600;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        struct stat info {};
        // Only names of exactly the prefix and six more characters, regular files not reached
        // through a link, last changed over 3600 seconds ago. A failed unlinkat is ignored, and
        // the next load tries again.
        if (name.starts_with(prefix) && name.size() == prefix.size() + 6 &&
            ::fstatat(::dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_mtime < anHourAgo) {
            ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
        }
    }
}

}  // namespace

std::string withChecksums(std::string bytes) {
    format::Header header;
    // Bytes too short for a header, or whose checksum section lies outside them or is too small
    // for the blocks, come back unchanged.
    if (bytes.size() < sizeof header) return bytes;
    std::memcpy(&header, bytes.data(), sizeof header);
    const format::Place checksums = header.sections[format::kBlockChecksums];
    const std::uint64_t blocksEnd = checksums.offset;
    if (blocksEnd < sizeof header || blocksEnd > bytes.size() || checksums.size > bytes.size() - blocksEnd ||
        checksums.size < format::blockCount(blocksEnd) * sizeof(std::uint64_t)) {
        return bytes;
    }
    // Block b covers kBlockSize bytes from the end of the header onwards, cut at the blocks' end.
    // With 4096-byte blocks and 10000 bytes after the header, for instance, the blocks hold 4096,
    // 4096 and 1808 bytes.
    for (std::uint64_t block = 0; block < format::blockCount(blocksEnd); ++block) {
        const std::uint64_t start = sizeof header + block * format::kBlockSize;
        const std::uint64_t sum = checksum64(
            std::string_view(bytes).substr(start, std::min<std::uint64_t>(format::kBlockSize, blocksEnd - start)));
        std::memcpy(bytes.data() + blocksEnd + block * sizeof sum, &sum, sizeof sum);
    }
    header.blockChecksumsChecksum = checksum64(std::string_view(bytes).substr(blocksEnd, checksums.size));
    // The header goes back into the bytes with its block checksums' checksum before the header
    // checksum is taken, so that checksum sees the field's final value.
    std::memcpy(bytes.data(), &header, sizeof header);
    header.checksum =
        checksum64(std::string_view(bytes).substr(format::kChecksummedFrom, sizeof header - format::kChecksummedFrom));
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

std::string cacheBytes(const PackedEntries& builtIn, std::string_view fingerprint, const OwnEntries* own,
                       const std::vector<BadLine>& badLines) {
    Writer writer;
    writer.add(format::kProgramVersion, constants::kVersion);
    writer.add(format::kBuiltIn, builtInIdentity(builtIn));
    writer.add(format::kFingerprint, fingerprint);
    if (own != nullptr) {
        const OwnEntriesParts& parts = own->parts();
        const PackedEntries& e = parts.entries;
        writer.add(format::kText, e.text);
        writer.add(format::kLowered, e.lowered);
        writer.add(format::kAnagramKeys, e.anagramKeys);
        writer.add(format::kKeyStarts, e.keyStarts);
        writer.add(format::kExpansionStarts, e.expansionStarts);
        writer.add(format::kAnagramKeyStarts, e.anagramKeyStarts);
        writer.add(format::kAnagramLetters, e.anagramLetters);
        writer.add(format::kKeyOrder, e.keyOrder);
        writer.add(format::kKeyRanks, e.keyRanks);
        // A span is written out because the template add cannot deduce its element type from the
        // table starts' container.
        writer.add(format::kTableStarts, std::span<const RecordNumber>(e.tableStarts));
        writer.add(format::kReplacedBy, parts.replacedBy);
        writer.add(format::kOwnFrom, parts.ownFrom);
        writer.add(format::kReplaced, parts.replaced);
        // readParts requires exactly these three numbers, and each count no larger than the
        // largest int.
        writer.add(format::kFigures,
                   numbers({e.textChecksum, std::uint64_t(parts.addedKeys), std::uint64_t(parts.addedMeanings)}));
        writer.add(format::kOriginStarts, parts.originStarts);
        writer.add(format::kOrigins, parts.origins);
        writer.add(format::kOriginNames, originNameBytes(parts));
    }
    // Written even when there is no entry, so files that hold only bad lines are cached too.
    writer.add(format::kBadLines, badLineBytes(badLines));
    return writer.finish();
}

std::optional<CachedEntries> readCache(int fd, const PackedEntries& builtIn, std::string_view fingerprint,
                                       Reading reading) {
    // An empty path: a damaged cache found through this fd is never removed by CacheFile::fail.
    return readCacheAt(fd, std::string(), builtIn, fingerprint, reading);
}

LoadedEntries load(const PackedEntries& builtIn, const std::string& dataFolder, const std::string& cacheFolder,
                   Reading reading) {
    LoadedEntries loaded;
    const userfiles::FileSurvey files = userfiles::survey(dataFolder);
    loaded.fingerprint = files.fingerprint;
    // With no user files, nothing is read or written and cache stays CacheUse::None.
    if (files.nothing) return loaded;

    const std::string path = cacheFolder + std::string(kFileName);
    // An unusable folder is neither read nor written: every load then reads the user's files.
    const bool folderUsable = !posixio::privateFolderProblem(cacheFolder);
    if (folderUsable) {
        if (auto cached = readCacheFile(path, builtIn, files.fingerprint, reading)) {
            loaded.own = std::move(cached->own);
            loaded.badLines = std::move(cached->badLines);
            loaded.cache = CacheUse::Read;
            loaded.settled = true;
            return loaded;
        }
    }
    {
        UserEntries user = userfiles::load(dataFolder);
        // The set is made only when there are entries, so own stays nullptr for files holding
        // none.
        if (!user.entries.empty()) loaded.own = std::make_unique<const OwnEntries>(builtIn, user, dataFolder);
        loaded.badLines = std::move(user.badLines);
    }
    // A file that changed while it was read may have been read half old,
    // half new: only a set read from files that stood still, and that a
    // change cannot have passed unseen (FileSurvey), is kept.
    loaded.settled = files.settled() && userfiles::survey(dataFolder).fingerprint == files.fingerprint;
    // Leftovers are cleared only before a write, and only from a usable folder.
    if (folderUsable && loaded.settled) removeLeftovers(cacheFolder);
    // A replaceFile result other than 0 counts as not written. The set loaded from the files is
    // returned either way.
    const bool written =
        folderUsable && loaded.settled &&
        posixio::replaceFile(path, cacheBytes(builtIn, files.fingerprint, loaded.own.get(), loaded.badLines)) == 0;
    loaded.cache = written ? CacheUse::Written : CacheUse::NotWritten;
    return loaded;
}

}  // namespace termora::usercache
