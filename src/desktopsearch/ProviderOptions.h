#pragma once
// The command line of termora-search-provider, the service the desktop's
// search starts over D-Bus; read without side effects.

#include "platform/CommandLineOptions.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace termora::desktopsearch {

// Long enough to serve one search of the overview (a call per key
// pressed), short enough that the service is not kept for nothing: D-Bus
// starts it again for the next search.
inline constexpr std::chrono::seconds kDefaultIdleExit{30};
inline constexpr std::chrono::seconds kMaxIdleExit{24 * 60 * 60};

struct ProviderOptions {
    bool help = false;
    bool version = false;
    std::chrono::seconds idleExit = kDefaultIdleExit;
    bool operator==(const ProviderOptions&) const = default;
};

using ProviderParseResult = options::Result<ProviderOptions>;

ProviderParseResult parseProviderArguments(const std::vector<std::string>& args);

extern const char* const kProviderUsage;

}  // namespace termora::desktopsearch
