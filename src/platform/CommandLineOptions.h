#pragma once
// The command line of the programs without the toolkit (termora-lookup, the
// search provider), read as GNU programs read theirs (getopt_long): long
// options as "--name value" or "--name=value", or cut short where that
// leaves one; "-h" for the help; options and operands in any order; "--"
// ends the options; "-" alone is an operand. Plain C++, without side
// effects on the arguments.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace termora::options {

struct Option {
    const char* name;  // without the dashes
    bool takesValue = false;
    char shortName = 0;  // a one-letter form ("-h"), or none
};

struct Found {
    std::size_t option;  // its place in the table
    std::string value;   // its value, or empty
};

struct Parsed {
    std::vector<Found> options;         // in the order given
    std::vector<std::string> operands;  // the other arguments, in their order
    std::string error;                  // a one-line usage error, or empty
};

// The arguments after the program's name, read with the table of options.
Parsed parse(const std::vector<std::string>& args, std::span<const Option> table);

// What a program makes of its command line: its options, or a one-line
// usage error.
template <typename Options>
struct Result {
    std::optional<Options> options;
    std::string error;

    static Result failure(std::string text) { return Result{std::nullopt, std::move(text)}; }
};

}  // namespace termora::options
