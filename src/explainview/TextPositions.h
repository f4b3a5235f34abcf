#pragma once
// Where a place in a UTF-8 text lies in the same text held as UTF-16 (as
// the text edit holds it): the glossary names its uses by UTF-8 bytes,
// the edit marks them by UTF-16 code units.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace termora::explainview {

// The UTF-16 position of each byte offset (ascending, each at a
// character's start, at most the text's size), in one pass over the text.
std::vector<std::size_t> utf16Positions(std::string_view utf8, const std::vector<std::size_t>& byteOffsets);

// The text with every line end made "\n" ("\r\n" and a lone "\r"), as a
// text edit holds it, so that the places found in it are the edit's.
void unixLineEnds(std::string& text);

}  // namespace termora::explainview
