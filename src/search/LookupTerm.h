#pragma once
// The rule a term must keep to be looked up: well-formed UTF-8, at most
// kMaxTermLength characters, no control characters (the window's search box
// holds one line). The window's command line, a request passed on to the
// running Termora and the desktop's search all check it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace termora {

inline constexpr std::size_t kMaxTermLength = 256;

// Why the term cannot be looked up, as the end of a sentence about it
// ("is not valid UTF-8"), or nothing when it can.
std::optional<std::string> termProblem(std::string_view text);

}  // namespace termora
