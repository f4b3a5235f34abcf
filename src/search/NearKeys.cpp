#include "search/NearKeys.h"

#include "search/EditDistance.h"
#include "store/KeyRules.h"

#include <algorithm>
#include <array>
#include <bit>

namespace termora {
namespace {

// Longer compared keys are not filed: the key rules keep keys to 19
// characters, and a key of n characters is filed n * n / 2 times.
constexpr std::size_t kLongestFiled = 64;
// Texts filed per bucket, on average: each bucket found costs that many
// candidates, each bucket fewer costs four bytes.
constexpr std::size_t kTextsPerBucket = 8;

// The hash of a text is the polynomial sum of its bytes times powers of kBase
// (modulo 2^64), so the hash of a text with one or two characters deleted
// comes from the hashes of its pieces without reading it again.
constexpr std::uint64_t kBase = 0x100000001b3;

// The powers of kBase up to the longest filed text.
constexpr std::array<std::uint64_t, kLongestFiled + 3> kPowers = [] {
    std::array<std::uint64_t, kLongestFiled + 3> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * kBase;
    return powers;
}();

// The hashes of a text's beginnings, to hash any piece of it at once.
class PieceHashes {
public:
    explicit PieceHashes(std::string_view text) : m_size(text.size()) {
        for (std::size_t i = 0; i < text.size(); ++i)
            m_starts[i + 1] = m_starts[i] * kBase + static_cast<unsigned char>(text[i]);
    }
    // The hash of the text's bytes from first up to end.
    std::uint64_t piece(std::size_t first, std::size_t end) const {
        return m_starts[end] - m_starts[first] * kPowers[end - first];
    }
    std::size_t size() const { return m_size; }

private:
    std::size_t m_size;
    std::array<std::uint64_t, kLongestFiled + 3> m_starts{};
};

// Calls each(hash) for the text and for every text left by deleting up to
// `deletions` (0 to 2) of its characters. The same text may come more than
// once (deleting either of two equal neighbours).
template <class Each>
void forEachDeletion(std::string_view text, int deletions, Each&& each) {
    const PieceHashes h(text);
    const std::size_t n = text.size();
    const auto finish = [&](std::uint64_t hash, std::size_t length) {
        // The length keeps apart texts whose polynomials agree.
        std::uint64_t mixed = (hash ^ length * 0x9e3779b97f4a7c15) * 0xbf58476d1ce4e5b9;
        each(mixed ^ (mixed >> 31));
    };
    finish(h.piece(0, n), n);
    if (deletions < 1) return;
    for (std::size_t i = 0; i < n; ++i) {
        finish(h.piece(0, i) * kPowers[n - i - 1] + h.piece(i + 1, n), n - 1);
    }
    if (deletions < 2) return;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            finish(h.piece(0, i) * kPowers[n - i - 2] + h.piece(i + 1, j) * kPowers[n - j - 1] + h.piece(j + 1, n),
                   n - 2);
        }
    }
}

// The deletions a key needs filed: two for a key of 5 characters or more.
// A shorter key is two edits away only from a term of 5 or more when at
// least one edit inserts into it, which leaves one deletion on its side.
int deletionsFiled(std::size_t keyLength) { return keyLength <= 4 ? 1 : 2; }

std::size_t bucketOf(std::uint64_t hash, int shift) { return static_cast<std::size_t>(hash >> shift); }

}  // namespace

int editsWithinReach(std::string_view comparedTerm) { return comparedTerm.size() <= 4 ? 1 : 2; }

std::string comparedForm(std::string_view term) { return lowerAsciiLetters(StripKey(term)); }

NearKeyIndex::NearKeyIndex(const PackedEntries& entries) : m_entries(entries) {
    const auto filed = [&](RecordNumber r) { return entries.anagramKey(r).size() <= kLongestFiled; };
    std::size_t texts = 0;
    for (RecordNumber r = 0; r < entries.count(); ++r) {
        const std::size_t n = entries.anagramKey(r).size();
        if (filed(r)) texts += 1 + n + (deletionsFiled(n) == 2 ? n * (n - 1) / 2 : 0);
    }
    // A power of two, two at least: the bucket is the hash's top bits.
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(texts / kTextsPerBucket, 2));
    m_bucketShift = 64 - std::countr_zero(buckets);
    // Counted first, then filed: each bucket's records in record order.
    m_bucketStarts.assign(buckets + 1, 0);
    for (RecordNumber r = 0; r < entries.count(); ++r) {
        if (!filed(r)) continue;
        const std::string_view key = entries.anagramKey(r);
        forEachDeletion(key, deletionsFiled(key.size()),
                        [&](std::uint64_t hash) { ++m_bucketStarts[bucketOf(hash, m_bucketShift) + 1]; });
    }
    for (std::size_t b = 1; b < m_bucketStarts.size(); ++b) m_bucketStarts[b] += m_bucketStarts[b - 1];
    m_records.resize(m_bucketStarts.back());
    std::vector<std::uint32_t> next(m_bucketStarts.begin(), m_bucketStarts.end() - 1);
    for (RecordNumber r = 0; r < entries.count(); ++r) {
        if (!filed(r)) continue;
        const std::string_view key = entries.anagramKey(r);
        forEachDeletion(key, deletionsFiled(key.size()),
                        [&](std::uint64_t hash) { m_records[next[bucketOf(hash, m_bucketShift)]++] = r; });
    }
}

std::vector<NearKey> NearKeyIndex::near(std::string_view comparedTerm) const {
    std::vector<NearKey> found;
    if (comparedTerm.empty() || comparedTerm.size() > kLongestFiled + 2) return found;
    const int reach = editsWithinReach(comparedTerm);
    std::vector<RecordNumber> candidates;
    forEachDeletion(comparedTerm, reach, [&](std::uint64_t hash) {
        const std::size_t b = bucketOf(hash, m_bucketShift);
        candidates.insert(candidates.end(), m_records.begin() + m_bucketStarts[b],
                          m_records.begin() + m_bucketStarts[b + 1]);
    });
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (const RecordNumber r : candidates) {
        const int distance = editDistance(comparedTerm, m_entries.anagramKey(r), reach);
        if (distance <= reach) found.push_back({r, distance});
    }
    return found;
}

std::size_t NearKeyIndex::bytes() const {
    return m_bucketStarts.size() * sizeof(std::uint32_t) + m_records.size() * sizeof(RecordNumber);
}

}  // namespace termora
