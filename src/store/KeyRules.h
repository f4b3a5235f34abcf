#pragma once
// The rules of a key's letters that the store, its generator and the search
// share, on Windows-1252 bytes. Pure functions.

#include <array>
#include <string>
#include <string_view>

namespace termora {

// The text with A to Z turned to a to z; every other byte unchanged.
std::string lowerAsciiLetters(std::string_view text);

// What tells keys apart that are spelt alike but for letter case: "AC [1]",
// "Ac [2]", "ac [3]".
inline constexpr std::array<std::string_view, 3> kCaseSuffixes = {" [1]", " [2]", " [3]"};

// The key without its case suffix (the key itself when it has none).
std::string_view withoutCaseSuffix(std::string_view key);

// The key without ".", "-", "/", "&", "?", "'" and its case suffix
// (" [1]", " [2]", " [3]"), each piece removed everywhere before the next.
std::string StripKey(std::string_view key);

}  // namespace termora
