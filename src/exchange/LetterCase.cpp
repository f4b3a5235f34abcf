/*
 * Lowers UTF-8 text one character at a time through Windows-1252: a character that has a
 * Windows-1252 byte is folded there and encoded again, anything else is copied.
 */
#include "exchange/LetterCase.h"

#include "platform/Utf8.h"
#include "platform/Windows1252.h"

namespace termora::exchange {

std::string lowerLetters(std::string_view text) {
    std::string lowered;
    lowered.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const auto c = utf8::decode(text, pos);
        const auto byte = c ? cp1252::fromUnicode(*c) : std::nullopt;
        if (byte) {
            utf8::append(lowered, cp1252::toUnicode(cp1252::foldCase(*byte)));
        } else {
            // Characters outside Windows-1252, and bytes decode rejects, are copied unchanged.
            lowered.append(text.substr(start, pos - start));
        }
    }
    return lowered;
}

}  // namespace termora::exchange
