#pragma once
// The user's entries as the search sees them beside the built-in ones, in a
// set of their own packed like the built-in set:
// - a key that the built-in dictionary holds (the key lookup, ignoring case)
//   joins that entry: the built-in meanings come first, the user's follow,
//   numbered on; the whole entry is in this set, and the built-in record it
//   replaces is left out of every search. A key without its case suffix
//   joins the entry whose key it is with the suffix (spelt the same, else
//   the first of them): "atm" joins "atm [1]", "ATM" joins "ATM [2]";
// - any other key is an entry of the user's own; lines whose keys are equal
//   ignoring case are one entry, spelt as the first of them;
// - meanings keep the order of the lines; one equal, ignoring case, to a
//   meaning the entry has already is left out.

#include "store/PackedEntries.h"
#include "store/UserEntries.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace termora {

// The built-in record a user's key joins, or nothing for a key of the user's own.
std::optional<RecordNumber> builtInRecordFor(const PackedEntries& builtIn, std::string_view key);

// Where one of the user's meanings in the set comes from: the file of the
// first line that gives it and the domain that line names, each a number
// in the set's lists of them.
struct MeaningOrigin {
    static constexpr std::uint32_t kNoDomain = UINT32_MAX;
    std::uint32_t file = 0;
    std::uint32_t domain = kNoDomain;
};

// The user's set as views, as it is made or read back from a cache: the
// packed entries; for each of them the built-in record it replaces
// (kNoRecord for a key of the user's own) and where the user's meanings
// begin in its expansion; what the set adds to the built-in figures.
struct OwnEntriesParts {
    static constexpr RecordNumber kNoRecord = UINT32_MAX;

    PackedEntries entries;
    std::span<const RecordNumber> replacedBy;
    std::span<const std::uint32_t> ownFrom;
    // The built-in records replaced, ascending.
    std::span<const RecordNumber> replaced;
    int addedKeys = 0;
    int addedMeanings = 0;
    // The origins of each entry's own meanings, in their order: those of
    // record r are origins[originStarts[r]] up to origins[originStarts[r + 1]];
    // the files (named from the data folder on, "dictionaries/team.csv") and
    // domains (UTF-8) they number. Empty when not known: a set read from a
    // cache as searched, which no filter by source asks.
    std::span<const std::uint32_t> originStarts;
    std::span<const MeaningOrigin> origins;
    std::vector<std::string> files;
    std::vector<std::string> domains;
};

// The origins' names as a cache keeps them, and read back: false when the
// bytes hold no such list.
std::string originNameBytes(const OwnEntriesParts& parts);
bool readOriginNames(std::string_view bytes, OwnEntriesParts& parts);
// True when the origins are one list per record or none. The lists' bounds
// and the numbers in them are checked where they are read (originsOf,
// fileOf, domainOf), so that reading a cache costs no pass over them.
bool originsFit(const OwnEntriesParts& parts);

// What a search reads of every record it passes over: the lowered keys
// (Exact, Related), the lowered expansions (Containing Text), or the anagram
// keys with their letter sets (Anagram).
enum class ScannedPart { Keys, Expansions, AnagramKeys };

// Reads the parts of a set kept in a file (UserEntriesCache.h) as the
// searches come to them, and keeps the bytes they view. Each call makes the
// parts named readable: read, found to be the bytes that were written and to
// lie inside the set; a part read stays. It throws OwnEntriesUnreadable when
// the file no longer holds them (cut short or changed since it was opened).
class OwnEntriesReader {
public:
    virtual ~OwnEntriesReader() = default;
    virtual void readScanned(ScannedPart part, RecordNumber first, RecordNumber end) const = 0;
    // What is read of the records a search found: their keys and
    // expansions, key ranks, stripped lengths, the built-in records they
    // replace and where the user's meanings begin.
    virtual void readRecords(std::span<const RecordNumber> records) const = 0;
    virtual void readKeyOrder() const = 0;
};

class OwnEntriesUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OwnEntries {
public:
    // Joins and packs the user's entries, their origins not known.
    OwnEntries(const PackedEntries& builtIn, std::span<const UserEntry> entries);
    // The same, with each meaning's origin: its file (the files' paths
    // begin with dataFolder, which their names leave out) and domain.
    OwnEntries(const PackedEntries& builtIn, const UserEntries& user, std::string_view dataFolder);
    // A set made before, whose parts view bytes that the reader keeps and
    // reads as they are asked for; they must suit builtIn (every replaced
    // record one of its own).
    OwnEntries(const PackedEntries& builtIn, const OwnEntriesParts& parts,
               std::shared_ptr<const OwnEntriesReader> reader);
    OwnEntries(const OwnEntries&) = delete;
    OwnEntries& operator=(const OwnEntries&) = delete;

    const PackedEntries& entries() const { return m_parts.entries; }
    const OwnEntriesParts& parts() const { return m_parts; }

    // A search asks for what it will read of entries() before it reads it:
    // the part it scans of records first up to end, then the records it
    // found, then the key order when its sort walks it (EntrySearch.h). A set
    // made here, or read from a cache whole, holds them all; one read part by
    // part reads them now, and throws OwnEntriesUnreadable when the cache no
    // longer holds them.
    void readScanned(ScannedPart part, RecordNumber first, RecordNumber end) const {
        if (m_reader) m_reader->readScanned(part, first, end);
    }
    void readRecords(std::span<const RecordNumber> records) const {
        if (m_reader) m_reader->readRecords(records);
    }
    void readKeyOrder() const {
        if (m_reader) m_reader->readKeyOrder();
    }

    // True when an entry of this set replaces the built-in record.
    bool replaces(RecordNumber builtInRecord) const { return m_replaced[builtInRecord]; }
    // The built-in record an entry replaces, or nothing for a key of the user's own.
    std::optional<RecordNumber> replacedRecord(RecordNumber own) const;
    // Where the user's meanings begin in an entry's expansion (a byte
    // position, at their first marker); 0 for a key of the user's own.
    std::size_t ownMeaningsFrom(RecordNumber own) const { return m_parts.ownFrom[own]; }

    // The origins of an entry's own meanings, in their order (none when not
    // known), and the names they number: all of them, and an origin's file
    // and domain (empty for none, or a number beyond the names).
    std::span<const MeaningOrigin> originsOf(RecordNumber own) const;
    const std::vector<std::string>& files() const { return m_parts.files; }
    const std::vector<std::string>& domains() const { return m_parts.domains; }
    std::string_view fileOf(MeaningOrigin origin) const;
    std::string_view domainOf(MeaningOrigin origin) const;

    // What the user's entries add: keys of their own, and meanings.
    int addedKeys() const { return m_parts.addedKeys; }
    int addedMeanings() const { return m_parts.addedMeanings; }

private:
    OwnEntries(const PackedEntries& builtIn, std::span<const UserEntry> entries, const UserEntries* user,
               std::string_view dataFolder);
    void markReplaced();

    std::unique_ptr<const PackedEntrySet> m_set;
    std::vector<RecordNumber> m_replacedBy;
    std::vector<std::uint32_t> m_ownFrom;
    std::vector<RecordNumber> m_replacedRecords;
    std::vector<std::uint32_t> m_originStarts;
    std::vector<MeaningOrigin> m_origins;
    std::shared_ptr<const OwnEntriesReader> m_reader;
    OwnEntriesParts m_parts;
    std::vector<bool> m_replaced;
};

}  // namespace termora
