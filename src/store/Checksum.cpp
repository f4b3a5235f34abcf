#include "store/Checksum.h"

#include <cstring>

namespace termora {
namespace {

// Four 64-bit lanes: the compiler keeps them in vector registers.
using Lanes = std::uint64_t __attribute__((vector_size(32)));
constexpr std::size_t kBlock = sizeof(Lanes);

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

}  // namespace

std::uint64_t checksum64(std::string_view bytes) {
    // The first sum sees every word, the second every word weighted by its
    // distance from the end, so that moved words change it too.
    Lanes sum = {1, 2, 3, 4};
    Lanes weighted = {};
    const std::size_t whole = bytes.size() - bytes.size() % kBlock;
    Lanes block;
    for (std::size_t at = 0; at < whole; at += kBlock) {
        std::memcpy(&block, bytes.data() + at, kBlock);
        sum += block;
        weighted += sum;
    }
    block = Lanes{};
    if (bytes.size() > whole) std::memcpy(&block, bytes.data() + whole, bytes.size() - whole);
    sum += block;
    weighted += sum;
    std::uint64_t hash = mixed(0, bytes.size());
    for (int lane = 0; lane < 4; ++lane) hash = mixed(mixed(hash, sum[lane]), weighted[lane]);
    return hash;
}

}  // namespace termora
