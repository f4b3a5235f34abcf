#include "store/UserEntriesCache.h"

#include "base/TermoraConstants.h"
#include "platform/FileDescriptor.h"
#include "platform/MappedFile.h"
#include "platform/PrivateFolder.h"
#include "store/ByteFields.h"
#include "store/Checksum.h"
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

// Raised whenever the layout or the meaning of a cache's bytes changes.
constexpr std::uint32_t kFormatVersion = 1;
constexpr char kMagic[8] = {'T', 'e', 'r', 'm', 'o', 'r', 'a', 'U'};
// Stored as a number: a cache from a machine of the other byte order reads
// as another number.
constexpr std::uint32_t kByteOrder = 0x01020304;

// The pieces of a cache, each at a multiple of eight bytes from its start.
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
    kFigures,  // the set's text checksum, the keys and meanings it adds
    kBadLines,
    kSectionCount,
};

struct Place {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

struct Header {
    char magic[8] = {};
    std::uint64_t checksum = 0;  // of every byte after it
    std::uint32_t formatVersion = 0;
    std::uint32_t byteOrder = 0;
    std::uint64_t fileSize = 0;
    Place sections[kSectionCount];
};
constexpr std::size_t kChecksummedFrom = offsetof(Header, formatVersion);
constexpr std::size_t kAlignment = 8;

template <typename T>
std::string_view bytesOf(std::span<const T> values) {
    return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

std::string numbers(std::initializer_list<std::uint64_t> values) {
    return std::string(bytesOf(std::span<const std::uint64_t>(values.begin(), values.size())));
}

std::string builtInIdentity(const PackedEntries& builtIn) { return numbers({builtIn.textChecksum, builtIn.count()}); }

std::string badLineBytes(const std::vector<BadLine>& badLines) {
    std::string bytes;
    for (const BadLine& bad : badLines) {
        bytefields::appendNumber(bytes, static_cast<std::uint64_t>(bad.line));
        bytefields::appendText(bytes, bad.file);
        bytefields::appendText(bytes, bad.reason);
    }
    return bytes;
}

class Writer {
public:
    Writer() : m_bytes(sizeof(Header), '\0') {}

    void add(Section section, std::string_view bytes) {
        align();
        m_header.sections[section] = {m_bytes.size(), bytes.size()};
        m_bytes += bytes;
    }
    template <typename T>
    void add(Section section, std::span<const T> values) {
        add(section, bytesOf(values));
    }

    std::string finish() {
        // A section never added is empty, at the end.
        align();
        for (Place& place : m_header.sections) {
            if (place.offset == 0) place.offset = m_bytes.size();
        }
        std::copy(std::begin(kMagic), std::end(kMagic), m_header.magic);
        m_header.formatVersion = kFormatVersion;
        m_header.byteOrder = kByteOrder;
        m_header.fileSize = m_bytes.size();
        std::memcpy(m_bytes.data(), &m_header, sizeof m_header);
        const std::uint64_t checksum = checksum64(std::string_view(m_bytes).substr(kChecksummedFrom));
        std::memcpy(m_bytes.data() + offsetof(Header, checksum), &checksum, sizeof checksum);
        return std::move(m_bytes);
    }

private:
    void align() { m_bytes.resize((m_bytes.size() + kAlignment - 1) / kAlignment * kAlignment, '\0'); }

    std::string m_bytes;
    Header m_header;
};

// Reads a cache's bytes, every place checked against their end first.
class Reader {
public:
    // False when the bytes are no cache of this format at all.
    bool open(std::string_view bytes) {
        if (bytes.size() < sizeof(Header)) return false;
        std::memcpy(&m_header, bytes.data(), sizeof m_header);
        if (!std::equal(std::begin(kMagic), std::end(kMagic), m_header.magic) ||
            m_header.formatVersion != kFormatVersion || m_header.byteOrder != kByteOrder ||
            m_header.fileSize != bytes.size()) {
            return false;
        }
        for (const Place& place : m_header.sections) {
            if (place.offset < sizeof(Header) || place.offset % kAlignment != 0 || place.offset > bytes.size() ||
                place.size > bytes.size() - place.offset) {
                return false;
            }
        }
        m_bytes = bytes;
        return true;
    }

    bool checksumHolds() const { return checksum64(m_bytes.substr(kChecksummedFrom)) == m_header.checksum; }

    std::string_view section(Section section) const {
        const Place& place = m_header.sections[section];
        return m_bytes.substr(place.offset, place.size);
    }

    // A section as an array of T; false when it is not one.
    template <typename T>
    bool array(Section s, std::span<const T>& values) const {
        const std::string_view bytes = section(s);
        if (bytes.size() % sizeof(T) != 0 || reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(T) != 0) {
            return false;
        }
        values = {reinterpret_cast<const T*>(bytes.data()), bytes.size() / sizeof(T)};
        return true;
    }

private:
    std::string_view m_bytes;
    Header m_header;
};

bool readBadLines(std::string_view bytes, std::vector<BadLine>& badLines) {
    while (!bytes.empty()) {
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

// The user's set of a cache, checked to stay inside its bytes and to name
// only built-in records that exist; nothing when it does not.
std::optional<OwnEntriesParts> readParts(const Reader& reader, const PackedEntries& builtIn) {
    OwnEntriesParts parts;
    PackedEntries& e = parts.entries;
    std::span<const std::uint32_t> tableStarts;
    std::span<const std::uint64_t> figures;
    if (!reader.array(kKeyStarts, e.keyStarts) || !reader.array(kExpansionStarts, e.expansionStarts) ||
        !reader.array(kAnagramKeyStarts, e.anagramKeyStarts) || !reader.array(kAnagramLetters, e.anagramLetters) ||
        !reader.array(kKeyOrder, e.keyOrder) || !reader.array(kKeyRanks, e.keyRanks) ||
        !reader.array(kTableStarts, tableStarts) || !reader.array(kReplacedBy, parts.replacedBy) ||
        !reader.array(kOwnFrom, parts.ownFrom) || !reader.array(kFigures, figures) ||
        tableStarts.size() != e.tableStarts.size() || figures.size() != 3) {
        return std::nullopt;
    }
    e.text = reader.section(kText);
    e.lowered = reader.section(kLowered);
    e.anagramKeys = reader.section(kAnagramKeys);
    std::copy(tableStarts.begin(), tableStarts.end(), e.tableStarts.begin());
    e.textChecksum = figures[0];
    constexpr auto kMostAdded = std::uint64_t(std::numeric_limits<int>::max());
    if (!isWellFormed(e) || figures[1] > kMostAdded || figures[2] > kMostAdded) return std::nullopt;
    parts.addedKeys = static_cast<int>(figures[1]);
    parts.addedMeanings = static_cast<int>(figures[2]);
    if (parts.replacedBy.size() != e.count() || parts.ownFrom.size() != e.count()) return std::nullopt;
    for (RecordNumber r = 0; r < e.count(); ++r) {
        const RecordNumber replaced = parts.replacedBy[r];
        if ((replaced != OwnEntriesParts::kNoRecord && replaced >= builtIn.count()) ||
            parts.ownFrom[r] > e.expansion(r).size()) {
            return std::nullopt;
        }
    }
    return parts;
}

// The cache file when it is one this user made and nobody else may change.
std::optional<CachedEntries> readCacheFile(const std::string& path, const PackedEntries& builtIn,
                                           std::string_view fingerprint) {
    const posixio::FileDescriptor file(posixio::openPrivateFile(path));
    struct stat info {};
    if (!file.isOpen() || ::fstat(file.get(), &info) != 0 || info.st_size < off_t(sizeof(Header)) ||
        std::uint64_t(info.st_size) > std::numeric_limits<std::size_t>::max()) {
        return std::nullopt;
    }
    const auto mapped = std::make_shared<const posixio::MappedFile>(file.get(), std::size_t(info.st_size));
    if (!mapped->isMapped()) return std::nullopt;
    return readCache(mapped->bytes(), mapped, builtIn, fingerprint);
}

// Removes the new files of writers that were stopped before they renamed
// theirs into place (replaceFile names them after the cache and six
// characters); an hour old, no writer is at them any more.
void removeLeftovers(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return;
    const std::string prefix = std::string(kFileName) + ".";
    const std::time_t anHourAgo = std::time(nullptr) - 3600;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        struct stat info {};
        if (name.starts_with(prefix) && name.size() == prefix.size() + 6 &&
            ::fstatat(::dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_mtime < anHourAgo) {
            ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
        }
    }
}

}  // namespace

std::string cacheBytes(const PackedEntries& builtIn, std::string_view fingerprint, const OwnEntries* own,
                       const std::vector<BadLine>& badLines) {
    Writer writer;
    writer.add(kProgramVersion, constants::kVersion);
    writer.add(kBuiltIn, builtInIdentity(builtIn));
    writer.add(kFingerprint, fingerprint);
    if (own != nullptr) {
        const OwnEntriesParts& parts = own->parts();
        const PackedEntries& e = parts.entries;
        writer.add(kText, e.text);
        writer.add(kLowered, e.lowered);
        writer.add(kAnagramKeys, e.anagramKeys);
        writer.add(kKeyStarts, e.keyStarts);
        writer.add(kExpansionStarts, e.expansionStarts);
        writer.add(kAnagramKeyStarts, e.anagramKeyStarts);
        writer.add(kAnagramLetters, e.anagramLetters);
        writer.add(kKeyOrder, e.keyOrder);
        writer.add(kKeyRanks, e.keyRanks);
        writer.add(kTableStarts, std::span<const RecordNumber>(e.tableStarts));
        writer.add(kReplacedBy, parts.replacedBy);
        writer.add(kOwnFrom, parts.ownFrom);
        writer.add(kFigures,
                   numbers({e.textChecksum, std::uint64_t(parts.addedKeys), std::uint64_t(parts.addedMeanings)}));
    }
    writer.add(kBadLines, badLineBytes(badLines));
    return writer.finish();
}

std::optional<CachedEntries> readCache(std::string_view bytes, std::shared_ptr<const void> storage,
                                       const PackedEntries& builtIn, std::string_view fingerprint) {
    Reader reader;
    if (!reader.open(bytes) || reader.section(kProgramVersion) != constants::kVersion ||
        reader.section(kBuiltIn) != builtInIdentity(builtIn) || reader.section(kFingerprint) != fingerprint ||
        !reader.checksumHolds()) {
        return std::nullopt;
    }
    CachedEntries cached;
    if (!readBadLines(reader.section(kBadLines), cached.badLines)) return std::nullopt;
    if (reader.section(kTableStarts).empty()) return cached;
    const auto parts = readParts(reader, builtIn);
    if (!parts) return std::nullopt;
    cached.own = std::make_unique<const OwnEntries>(builtIn, *parts, std::move(storage));
    return cached;
}

LoadedEntries load(const PackedEntries& builtIn, const std::string& dataFolder, const std::string& cacheFolder) {
    LoadedEntries loaded;
    const userfiles::FileSurvey files = userfiles::survey(dataFolder);
    loaded.fingerprint = files.fingerprint;
    if (files.nothing) return loaded;

    const std::string path = cacheFolder + std::string(kFileName);
    const bool folderUsable = !posixio::privateFolderProblem(cacheFolder);
    if (folderUsable) {
        if (auto cached = readCacheFile(path, builtIn, files.fingerprint)) {
            loaded.own = std::move(cached->own);
            loaded.badLines = std::move(cached->badLines);
            loaded.cache = CacheUse::Read;
            loaded.settled = true;
            return loaded;
        }
    }
    {
        UserEntries user = userfiles::load(dataFolder);
        if (!user.entries.empty()) loaded.own = std::make_unique<const OwnEntries>(builtIn, user.entries);
        loaded.badLines = std::move(user.badLines);
    }
    // A file that changed while it was read may have been read half old,
    // half new: only a set read from files that stood still, and that a
    // change cannot have passed unseen (FileSurvey), is kept.
    loaded.settled = files.settled() && userfiles::survey(dataFolder).fingerprint == files.fingerprint;
    if (folderUsable && loaded.settled) removeLeftovers(cacheFolder);
    const bool written =
        folderUsable && loaded.settled &&
        posixio::replaceFile(path, cacheBytes(builtIn, files.fingerprint, loaded.own.get(), loaded.badLines)) == 0;
    loaded.cache = written ? CacheUse::Written : CacheUse::NotWritten;
    return loaded;
}

}  // namespace termora::usercache
