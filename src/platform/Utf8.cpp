/*
 * Reads, checks, measures and writes UTF-8. decode is the core: it reads one scalar and rejects
 * malformed input by moving one byte on, so isValid and printable loop on it and resynchronise
 * after a bad byte. length and prefix count lead bytes only, without checking well-formedness.
 * append encodes a scalar, and printable escapes control characters and undecodable bytes for
 * messages.
 */
#include "platform/Utf8.h"

#include <array>
#include <cstdio>

namespace termora::utf8 {
namespace {

// Continuation bytes have the form 10xxxxxx.
bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// "\x1b" for a byte or an ASCII character, "\u0085" for any other character.
void appendEscape(std::string& out, unsigned value, bool byte) {
    char text[16];
    if (byte || value < 0x80) {
        std::snprintf(text, sizeof text, "\\x%02x", value);
    } else {
        std::snprintf(text, sizeof text, "\\u%04x", value);
    }
    out += text;
}

}  // namespace

std::optional<char32_t> decode(std::string_view text, std::size_t& pos) {
    // Precondition: pos < text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++pos;
        return std::nullopt;
    }
    // Rejects a character cut short at the end: a lead 0xE2 with only one byte after it leaves
    // size - pos = 2, which is not above extra = 2.
    if (text.size() - pos <= extra) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        if (!isContinuation(text[pos + i])) {
            ++pos;
            return std::nullopt;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    // The smallest value each length may hold rejects overlong forms: C0 80 decodes to 0, below
    // 0x80.
    constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += extra + 1;
    return value;
}

bool isValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!decode(text, pos)) return false;
    }
    return true;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    // A stray byte that is not a continuation counts as a character too.
    for (const char byte : text) count += isContinuation(byte) ? 0 : 1;
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    // The loop stops at the lead byte of character count + 1: for "héllo" with count 2, leads sit
    // at 0, 1 and 3, so at = 3 and the result is "hé".
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (!isContinuation(text[at]) && seen++ == count) break;
    }
    return text.substr(0, at);
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isControl(char32_t scalar) { return scalar < 0x20 || (scalar >= 0x7F && scalar <= 0x9F); }

std::string codeOf(char32_t scalar) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(scalar));
    return text;
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const auto scalar = decode(text, pos);
        if (!scalar) {
            // Only the first byte of an undecodable sequence is escaped, since decode advanced pos
            // by one.
            appendEscape(out, static_cast<unsigned char>(text[start]), true);
        } else if (isControl(*scalar)) {
            appendEscape(out, static_cast<unsigned>(*scalar), false);
        } else {
            // Well-formed, non-control characters are copied as their original bytes.
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

}  // namespace termora::utf8
