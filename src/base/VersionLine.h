#pragma once
// The line each program answers --version with: its own name, then the
// name and version of Termora it belongs to ("termora-lookup (Termora) 2026.12").

#include "base/TermoraConstants.h"

#include <string>
#include <string_view>

namespace termora::constants {

inline std::string versionLine(std::string_view program) {
    return std::string(program) + " (" + kProgramName + ") " + kVersion + "\n";
}

}  // namespace termora::constants
