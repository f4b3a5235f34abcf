/*
 * Parses termora-search-provider's command line into ProviderOptions. The shared options parser
 * splits the arguments by the kOptions table. This code then rejects operands, sets the help and
 * version flags, and checks the --idle-exit value. Nothing is printed or run here: an error comes
 * back as a failed result carrying its message, and kProviderUsage is the text kept for --help.
 */
#include "desktopsearch/ProviderOptions.h"

#include "platform/CommandLineOptions.h"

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

namespace {

// Indices into kOptions, compared with found.option, so their order must follow the table.
enum Place : std::size_t { kIdleExit, kHelp, kVersion };

// idle-exit is the one entry marked true, the option taking the SECONDS value, and help also
// answers to 'h'.
constexpr options::Option kOptions[] = {{"idle-exit", true}, {"help", false, 'h'}, {"version"}};

}  // namespace

ProviderParseResult parseProviderArguments(const std::vector<std::string>& args) {
    const options::Parsed parsed = options::parse(args, kOptions);
    if (!parsed.error.empty()) return ProviderParseResult::failure(parsed.error);
    // Any bare argument is refused, and the first one is named in the message.
    if (!parsed.operands.empty())
        return ProviderParseResult::failure("unknown argument \"" + parsed.operands.front() + "\"");
    ProviderOptions options;
    for (const options::Found& found : parsed.options) {
        if (found.option == kHelp) {
            options.help = true;
        } else if (found.option == kVersion) {
            options.version = true;
        } else {
            const std::string& value = found.value;
            long long seconds = 0;
            // The checks below reject a failed parse, trailing characters and values out of range.
            // For example, "45s" stops at 's' and fails; "0" and "86401" fail the range; "90"
            // gives 90 seconds.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (ec != std::errc() || end != value.data() + value.size() || seconds < 1 ||
                seconds > kMaxIdleExit.count()) {
                return ProviderParseResult::failure("--idle-exit takes a number of seconds from 1 to 86400, not \"" +
                                                    value + "\"");
            }
            // If --idle-exit is given more than once, the last value in the loop wins.
            options.idleExit = std::chrono::seconds(seconds);
        }
    }
    return {options, {}};
}

}  // namespace termora::desktopsearch
