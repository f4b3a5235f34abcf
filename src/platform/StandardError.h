#pragma once
// The one way a program tells its user of a failure in a terminal:
// "program: message" on standard error, one line, with whatever would steer
// the terminal (an escape sequence in a term or a file name) shown escaped.

#include <string_view>

namespace termora {

void tellOnStandardError(std::string_view program, std::string_view message);

}  // namespace termora
