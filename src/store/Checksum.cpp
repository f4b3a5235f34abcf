#include "store/Checksum.h"

#include <cstring>

namespace termora {
namespace {

// Two 64-bit lanes, one vector register on every common processor; four of
// them side by side keep the additions independent of each other.
using Lanes = std::uint64_t __attribute__((vector_size(16)));
constexpr std::size_t kBlock = 4 * sizeof(Lanes);

Lanes lanesAt(const char* bytes) {
    Lanes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    return lanes;
}

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

}  // namespace

std::uint64_t checksum64(std::string_view bytes) {
    // The first sums see every word, the second every word weighted by its
    // distance from the end, so that moved words change them too.
    Lanes sum0 = {1, 2}, sum1 = {3, 4}, sum2 = {5, 6}, sum3 = {7, 8};
    Lanes weighted0 = {}, weighted1 = {}, weighted2 = {}, weighted3 = {};
    const auto add = [&](const char* block) {
        sum0 += lanesAt(block);
        sum1 += lanesAt(block + 16);
        sum2 += lanesAt(block + 32);
        sum3 += lanesAt(block + 48);
        weighted0 += sum0;
        weighted1 += sum1;
        weighted2 += sum2;
        weighted3 += sum3;
    };
    const std::size_t whole = bytes.size() - bytes.size() % kBlock;
    for (std::size_t at = 0; at < whole; at += kBlock) add(bytes.data() + at);
    char last[kBlock] = {};
    if (bytes.size() > whole) std::memcpy(last, bytes.data() + whole, bytes.size() - whole);
    add(last);
    std::uint64_t hash = mixed(0, bytes.size());
    for (const Lanes& lanes : {sum0, sum1, sum2, sum3, weighted0, weighted1, weighted2, weighted3}) {
        hash = mixed(mixed(hash, lanes[0]), lanes[1]);
    }
    return hash;
}

}  // namespace termora
