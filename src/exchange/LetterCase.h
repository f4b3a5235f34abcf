#pragma once
// Letter case of UTF-8 text as the C library's towlower sees it, for the
// characters a dictionary key may hold (Windows-1252's).

#include <string>
#include <string_view>

namespace termora::exchange {

// The text with every capital of Windows-1252 lowered (A-Z, À-Þ but ×, Š,
// Œ, Ž, Ÿ); other characters, and bytes that are no UTF-8, as they are.
std::string lowerLetters(std::string_view text);

}  // namespace termora::exchange
