// Termora: the acronym and abbreviation dictionary.

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/Launch.h"
#include "app/TermoraApplication.h"
#include "base/VersionLine.h"
#include "platform/FileDescriptor.h"
#include "platform/StandardError.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace termora;
    posixio::failWritesInsteadOfSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    launch::CommandLineResult parsed = launch::parseCommandLine(args);
    if (!parsed.options) {
        tellOnStandardError("termora", parsed.error + " (see --help)");
        return 2;
    }
    if (parsed.options->help || parsed.options->version) {
        // Help that cannot be written (a full disk, a closed output) is an error.
        const std::string text = parsed.options->help ? launch::kUsage : constants::versionLine("termora");
        return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 2;
    }
    // The toolkit reads its own options and nothing else: a TERM, even one
    // spelt like an option, never reaches it.
    std::vector<char*> toolkitArgs{argv[0]};
    for (std::string& arg : parsed.options->toolkitArguments) toolkitArgs.push_back(arg.data());
    toolkitArgs.push_back(nullptr);
    int toolkitArgCount = static_cast<int>(toolkitArgs.size()) - 1;
    std::optional<TermoraApplication> app;
    {
        const launch::DisplayCheck check;
        app.emplace(toolkitArgCount, toolkitArgs.data());
    }
    return launch::start(*parsed.options);
}
