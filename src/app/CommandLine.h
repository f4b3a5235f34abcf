#pragma once
// Termora's command line, read without side effects before the application
// object exists (so that the help, the version and a usage error need no
// display): a term to look up, the selected text to look up, the help or
// the version. The toolkit's own options (-display, -style, -title, ...) are
// taken before "--" only, and handed to the toolkit alone: a TERM never
// reaches it.

#include "platform/CommandLineOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace termora::launch {

struct CommandLine {
    bool help = false;
    bool selection = false;           // look up the text selected in any program
    std::optional<std::string> term;  // UTF-8, as given
    bool version = false;
    // The toolkit's options found, each with its value, in their order.
    std::vector<std::string> toolkitArguments;
    bool operator==(const CommandLine&) const = default;
};

using CommandLineResult = options::Result<CommandLine>;

// The arguments after the program's name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace termora::launch
