#pragma once
// A text file's bytes as UTF-8: UTF-8 (with or without its byte order
// mark), UTF-16 with its mark, else Windows-1252, which holds Latin-1's
// letters. Bytes that are no text (a zero byte, many control characters)
// make it a binary file.

#include <optional>
#include <string>
#include <string_view>

namespace termora::explain {

struct DecodedText {
    std::string text;      // UTF-8
    std::string encoding;  // "UTF-8", "UTF-16LE", "UTF-16BE", "Windows-1252"
};

// The text, or nothing when the bytes are no text.
std::optional<DecodedText> decodeText(std::string_view bytes);

}  // namespace termora::explain
