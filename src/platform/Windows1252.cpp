/*
 * Converts between Windows-1252 bytes and Unicode scalars: bytes 0x80–0x9F go through a 32-entry
 * table, and every other byte equals its scalar. fromUnicode inverts that by range checks and a
 * linear search of the table. toUtf8 and fromUtf8 build on it and on the utf8 helpers, and
 * fromUtf8 stops at the first character it cannot convert. foldCase drives equalsIgnoringCase.
 */
#include "platform/Windows1252.h"

#include "platform/Utf8.h"

#include <array>

namespace termora::cp1252 {
namespace {

// 0x80..0x9F differ from Latin-1; the five undefined bytes map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t toUnicode(unsigned char byte) {
    // The table is indexed by byte - 0x80.
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> fromUnicode(char32_t scalar) {
    // These ranges map to themselves; everything else can only be one of the table's values, found
    // by searching it.
    if (scalar < 0x80 || (scalar >= 0xA0 && scalar <= 0xFF)) return static_cast<unsigned char>(scalar);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == scalar) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

unsigned char foldCase(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + 32);
    // Capitals 0xC0–0xDE, except 0xD7, lie 32 below their lower case, e.g. 0xC9 folds to 0xE9.
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<unsigned char>(byte + 32);
    switch (byte) {
        case 0x8A: return 0x9A;  // S caron
        case 0x8C: return 0x9C;  // OE
        case 0x8E: return 0x9E;  // Z caron
        case 0x9F: return 0xFF;  // Y diaeresis
        default: return byte;
    }
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Comparison is byte by byte, so texts of different lengths are never equal.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(static_cast<unsigned char>(a[i])) != foldCase(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) utf8::append(out, toUnicode(static_cast<unsigned char>(c)));
    return out;
}

Conversion fromUtf8(std::string_view text) {
    Conversion result;
    result.bytes.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const auto scalar = utf8::decode(text, pos);
        // An empty scalar means invalid UTF-8; a scalar with no byte means the code page cannot
        // hold it, and invalidUtf8 below tells the two apart.
        const auto byte = scalar ? fromUnicode(*scalar) : std::nullopt;
        if (!byte) {
            result.ok = false;
            result.invalidUtf8 = !scalar;
            // Since decode moved pos past a whole character or just one bad byte, this slice is
            // that character or that byte.
            result.offending = std::string(text.substr(start, pos - start));
            // bytes keeps the part converted before the failure.
            return result;
        }
        result.bytes += static_cast<char>(*byte);
    }
    return result;
}

}  // namespace termora::cp1252
