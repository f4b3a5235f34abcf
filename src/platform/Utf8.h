#pragma once
// UTF-8 as the programs read it from the command line, the user's files and
// the desktop: decoding one character at a time, checking, counting and
// cutting text by characters, and showing text safely in a message (plain
// C++, for termora-lookup too).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace termora::utf8 {

// The character that begins at text[pos], moving pos past it; nothing for a
// byte that begins no well-formed character (stray, cut short, overlong, a
// surrogate, beyond U+10FFFF), moving pos one byte on.
std::optional<char32_t> decode(std::string_view text, std::size_t& pos);

// True when the whole text is well-formed.
bool isValid(std::string_view text);

// The number of characters: the bytes that begin one.
std::size_t length(std::string_view text);

// The first count characters (all of the text when it has fewer).
std::string_view prefix(std::string_view text, std::size_t count);

void append(std::string& out, char32_t scalar);

// C0, DEL and C1: characters that steer a terminal or a line instead of
// showing.
bool isControl(char32_t scalar);

// The character's code as Unicode writes it: "U+001B".
std::string codeOf(char32_t scalar);

// The text as a message may show it on a terminal: control characters as
// \xNN (C0, DEL) or \u00NN (C1) and bytes that are no UTF-8 as \xNN, so that
// nothing in it can move the cursor, change colours or end the line.
std::string printable(std::string_view text);

}  // namespace termora::utf8
