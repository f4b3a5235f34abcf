/*
 * Turns a file's bytes into UTF-8 and names the encoding read. A UTF-16 mark leads to conversion
 * and then the text test. Otherwise a UTF-8 mark is dropped and the bytes face the text test; they
 * stay as they are when valid UTF-8, else they are converted from Windows-1252.
 */
#include "explain/TextDecoding.h"

#include "platform/Utf8.h"
#include "platform/Windows1252.h"

namespace termora::explain {
namespace {

// UTF-16 without its mark; a lone surrogate becomes U+FFFD.
std::string fromUtf16(std::string_view bytes, bool littleEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        // Two bytes make one code unit, the low byte first when little-endian.
        return littleEndian ? (b << 8 | a) : (a << 8 | b);
    };
    // An odd last byte makes no unit and is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            // A high surrogate followed by a low one joins into one code point: D83D DE00 gives
            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        utf8::append(out, c);
    }
    return out;
}

// Text has no zero byte and few control characters besides the blanks and
// line breaks (escape sequences of a coloured log are few).
bool looksLikeText(std::string_view bytes) {
    std::size_t controls = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) return false;
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' && byte != '\v' &&
             byte != 0x1B) ||
            byte == 0x7F) {
            ++controls;
        }
    }
    // At most one control byte per hundred bytes: 250 bytes allow 2 but not 3, and empty input
    // counts as text.
    return controls * 100 <= bytes.size();
}

}  // namespace

std::optional<DecodedText> decodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        const bool little = bytes[0] == '\xFF';
        DecodedText decoded{fromUtf16(bytes.substr(2), little), little ? "UTF-16LE" : "UTF-16BE"};
        // The test runs on the converted text, since the UTF-16 bytes of plain ASCII are half
        // zeros.
        if (!looksLikeText(decoded.text)) return std::nullopt;
        return decoded;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!looksLikeText(bytes)) return std::nullopt;
    if (utf8::isValid(bytes)) return DecodedText{std::string(bytes), "UTF-8"};
    return DecodedText{cp1252::toUtf8(bytes), "Windows-1252"};
}

}  // namespace termora::explain
