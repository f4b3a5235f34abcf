/*
 * Compares Windows-1252 keys through a 256-entry case-fold table that is built once, on first use.
 * The folded bytes decide the order first, and the raw bytes only break ties. The same folded
 * bytes, packed into one number, let a sort compare eight of them at a time.
 */
#include "store/KeyOrder.h"

#include "platform/Windows1252.h"

#include <algorithm>
#include <array>

namespace termora {
namespace {

// The case fold of every byte, looked up in the sort's inner loop.
const std::array<unsigned char, 256>& foldTable() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> folds{};
        for (std::size_t byte = 0; byte < folds.size(); ++byte)
            folds[byte] = cp1252::foldCase(static_cast<unsigned char>(byte));
        return folds;
    }();
    return table;
}

}  // namespace

int compareKeysIgnoringCase(std::string_view a, std::string_view b) {
    const auto& fold = foldTable();
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int fa = fold[static_cast<unsigned char>(a[i])];
        const int fb = fold[static_cast<unsigned char>(b[i])];
        // Folded bytes lie in 0 to 255, so their difference cannot overflow and has the sign of
        // the order.
        if (fa != fb) return fa - fb;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

std::uint64_t keyOrderPrefix(std::string_view key) {
    const auto& fold = foldTable();
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // A short key is padded with zero bytes, so "ab" packs no higher than "abc", as a prefix
        // sorts before its extensions.
        prefix = (prefix << 8) | (i < key.size() ? fold[static_cast<unsigned char>(key[i])] : 0);
    }
    return prefix;
}

int compareKeys(std::string_view a, std::string_view b) {
    const int ignoringCase = compareKeysIgnoringCase(a, b);
    return ignoringCase != 0 ? ignoringCase : a.compare(b);
}

}  // namespace termora
