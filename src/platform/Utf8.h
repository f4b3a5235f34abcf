#pragma once
// Reading and writing UTF-8 one character at a time.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace termora::utf8 {

// Appends the UTF-8 bytes of a Unicode scalar.
void append(std::string& out, char32_t scalar);

// Decodes the scalar at text[pos] and moves pos past it. Malformed input
// (a stray, overlong or surrogate sequence, or one cut short) gives nothing
// and moves pos on by one byte.
std::optional<char32_t> decode(std::string_view text, std::size_t& pos);

}  // namespace termora::utf8
