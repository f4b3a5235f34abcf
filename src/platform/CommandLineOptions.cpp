#include "platform/CommandLineOptions.h"

#include <string_view>

#include <getopt.h>

namespace termora::options {
namespace {

// getopt_long's code for the option at a place in the table: above every
// character, so that long and one-letter forms are told apart.
constexpr int kFirstLongCode = 256;

std::string shortOptionText(int code) { return std::string("-") + static_cast<char>(code); }

// How many long options begin with the name: more than one makes it ambiguous.
std::size_t optionsBeginningWith(const std::string& name, std::span<const Option> table) {
    std::size_t count = 0;
    for (const Option& option : table) count += std::string_view(option.name).starts_with(name) ? 1 : 0;
    return count;
}

std::string unknownOption(const std::string& arg, std::span<const Option> table) {
    const std::string name = arg.substr(2, arg.find('=') - 2);
    const std::string spelt = arg.substr(0, arg.find('='));
    if (arg.starts_with("--") && optionsBeginningWith(name, table) > 1) return "ambiguous option \"" + spelt + "\"";
    return "unknown option \"" + arg + "\"";
}

}  // namespace

Parsed parse(const std::vector<std::string>& args, std::span<const Option> table) {
    // getopt_long reorders and reads the words in place: it gets copies.
    std::vector<std::string> words{"program"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<option> longOptions;
    // "-": operands come back in their place, whatever POSIXLY_CORRECT says;
    // ":": a missing value is told apart from an unknown option.
    std::string shortOptions = "-:";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int code = kFirstLongCode + static_cast<int>(i);
        longOptions.push_back({table[i].name, table[i].takesValue ? required_argument : no_argument, nullptr, code});
        if (table[i].shortName != 0) shortOptions.append(1, table[i].shortName).append(table[i].takesValue ? ":" : "");
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    Parsed parsed;
    const int argc = static_cast<int>(words.size());
    opterr = 0;  // the messages are the program's own
    optind = 0;  // a fresh start, also for a second parse in one process
    for (int code; (code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr)) != -1;) {
        const std::string current = argv[optind - 1];
        if (code == 1) {
            parsed.operands.emplace_back(optarg);
        } else if (code == ':') {
            const std::string named =
                optopt >= kFirstLongCode ? current.substr(0, current.find('=')) : shortOptionText(optopt);
            parsed.error = named + " needs a value";
        } else if (code == '?') {
            if (optopt >= kFirstLongCode) {
                parsed.error = current.substr(0, current.find('=')) + " takes no value";
            } else {
                parsed.error =
                    optopt != 0 ? "unknown option \"" + shortOptionText(optopt) + "\"" : unknownOption(current, table);
            }
        } else {
            std::size_t place = static_cast<std::size_t>(code - kFirstLongCode);
            if (code < kFirstLongCode) {
                for (place = 0; table[place].shortName != code; ++place) {}
            }
            parsed.options.push_back({place, optarg != nullptr ? optarg : ""});
        }
        if (!parsed.error.empty()) return parsed;
    }
    for (int i = optind; i < argc; ++i) parsed.operands.emplace_back(argv[static_cast<std::size_t>(i)]);
    return parsed;
}

}  // namespace termora::options
