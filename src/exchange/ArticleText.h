#pragma once
// How an article lays out the meanings of a key: numbered when there are
// several, and wrapped for a terminal where the format leaves that to the
// writer.

#include <cstddef>
#include <string>
#include <string_view>

namespace termora::exchange {

// The label of the meaning at index (from 0) of count meanings: "1. ",
// "2. ", ...; none when the key has a single meaning.
std::string meaningLabel(std::size_t index, std::size_t count);

// Appends text broken at blanks into lines of at most width characters
// (a longer word stands on a line of its own), the first line led by
// firstIndent, the others by nextIndent, each ended by "\n".
void appendWrapped(std::string& out, std::string_view text, std::string_view firstIndent, std::string_view nextIndent,
                   std::size_t width);

}  // namespace termora::exchange
