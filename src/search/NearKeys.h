#pragma once
// The keys of one packed set within a few edits of a term, found through an
// index instead of a distance to every key. Each key is compared in the form
// the anagram rule uses (signs and case suffix taken out, A to Z lowered), so
// that signs and letter case never count as edits.
//
// Two texts within d edits come to one same text when at most d characters
// are deleted from each (a replacement or a swap is one deletion on each
// side, an insertion one on the other side). So the index files each key
// under every text its deletions leave, and a term looks up every text its
// own deletions leave; the keys found are measured exactly
// (EditDistance.h). A term of up to 4 characters may be one edit away, a
// longer one two: a key of up to 4 characters then needs only its single
// deletions filed. The texts are filed by a hash of them, many to a bucket,
// so the index holds only record numbers.

#include "store/PackedEntries.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace termora {

// A record whose key lies within reach of a term, and how many edits away.
struct NearKey {
    RecordNumber record = 0;
    int distance = 0;
    bool operator==(const NearKey&) const = default;
};

// The edits a term may be away from a key it is near: one for a term of up
// to 4 characters (in its compared form), two beyond.
int editsWithinReach(std::string_view comparedTerm);

// The form in which a term is compared with the keys.
std::string comparedForm(std::string_view term);

class NearKeyIndex {
public:
    // Indexes every key of entries, which must outlive the index.
    explicit NearKeyIndex(const PackedEntries& entries);
    NearKeyIndex(const NearKeyIndex&) = delete;
    NearKeyIndex& operator=(const NearKeyIndex&) = delete;

    const PackedEntries& entries() const { return m_entries; }

    // The records whose compared keys lie within editsWithinReach of the
    // compared term, in record order, each once.
    std::vector<NearKey> near(std::string_view comparedTerm) const;

    // The bytes the index holds, for the benchmark.
    std::size_t bytes() const;

private:
    const PackedEntries& m_entries;
    int m_bucketShift = 0;
    // The records filed in bucket b are records[bucketStarts[b]] up to
    // records[bucketStarts[b + 1]].
    std::vector<std::uint32_t> m_bucketStarts;
    std::vector<RecordNumber> m_records;
};

}  // namespace termora
