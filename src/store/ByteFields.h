#pragma once
// Numbers and texts laid one after another into bytes, and taken off them
// again: a number as its eight bytes in this machine's order, a text as its
// length and then its bytes. For bytes this program writes and reads back
// itself on the same machine (the cache of the user's entries, the
// fingerprint of their files).

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace termora::bytefields {

inline void appendNumber(std::string& bytes, std::uint64_t number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

inline void appendText(std::string& bytes, std::string_view text) {
    appendNumber(bytes, text.size());
    bytes += text;
}

// Take a number, or a text, off the front of bytes; false when they do not
// hold one whole.
inline bool takeNumber(std::string_view& bytes, std::uint64_t& number) {
    if (bytes.size() < sizeof number) return false;
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return true;
}

inline bool takeText(std::string_view& bytes, std::string& text) {
    std::uint64_t size = 0;
    if (!takeNumber(bytes, size) || size > bytes.size()) return false;
    text.assign(bytes.substr(0, size));
    bytes.remove_prefix(size);
    return true;
}

}  // namespace termora::bytefields
