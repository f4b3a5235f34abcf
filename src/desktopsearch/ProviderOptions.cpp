#include "desktopsearch/ProviderOptions.h"

#include <charconv>

namespace termora::desktopsearch {

const char* const kProviderUsage =
    "usage: termora-search-provider [--idle-exit SECONDS]\n"
    "       termora-search-provider --help | --version\n"
    "\n"
    "Answers the desktop's search (GNOME Shell's overview and KRunner) with\n"
    "Termora's dictionary over the session bus. The session bus starts it when\n"
    "a search first asks; it is not meant to be run by hand.\n"
    "\n"
    "  --idle-exit SECONDS  end after so many seconds without a call (1 to 86400;\n"
    "                       30 by default); the bus starts it again when needed\n"
    "  --help               show this help\n"
    "  --version            show the program's name and version\n";

ProviderParseResult parseProviderArguments(const std::vector<std::string>& args) {
    ProviderOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--idle-exit") {
            if (i + 1 >= args.size()) return {std::nullopt, "--idle-exit needs a value"};
            const std::string& value = args[++i];
            long long seconds = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (ec != std::errc() || end != value.data() + value.size() || seconds < 1 ||
                seconds > kMaxIdleExit.count()) {
                return {std::nullopt, "--idle-exit takes a number of seconds from 1 to 86400, not \"" + value + "\""};
            }
            options.idleExit = std::chrono::seconds(seconds);
        } else {
            return {std::nullopt, "unknown argument \"" + arg + "\""};
        }
    }
    return {options, {}};
}

}  // namespace termora::desktopsearch
