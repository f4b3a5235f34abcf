// The option reading of the programs without the toolkit: every form GNU
// programs accept, and a plain message for what they refuse.

#include "platform/CommandLineOptions.h"

#include <gtest/gtest.h>

namespace termora {
namespace {

constexpr options::Option kTable[] = {{"method", true}, {"count"}, {"keys-only"}, {"help", false, 'h'}};

// The options found as "name=value" or "name", then "| operands", or "! error".
std::string read(const std::vector<std::string>& args) {
    const options::Parsed parsed = options::parse(args, kTable);
    if (!parsed.error.empty()) return "! " + parsed.error;
    std::string shown;
    for (const options::Found& found : parsed.options) {
        shown += std::string(kTable[found.option].name) + (kTable[found.option].takesValue ? "=" + found.value : "") + " ";
    }
    shown += "|";
    for (const std::string& operand : parsed.operands) shown += " " + operand;
    return shown;
}

TEST(CommandLineOptions, ReadsEveryFormAndRefusesWithAMessage) {
    const struct {
        std::vector<std::string> args;
        const char* read;
    } cases[] = {
        {{}, "|"},
        {{"ram"}, "| ram"},
        {{"--method", "related", "ram"}, "method=related | ram"},
        {{"--method=related", "ram"}, "method=related | ram"},
        {{"--method=", "ram"}, "method= | ram"},
        {{"--method", "--count"}, "method=--count |"},  // a value is taken as it stands
        {{"ram", "--count"}, "count | ram"},            // options after the operand
        {{"a", "--count", "b"}, "count | a b"},         // operands keep their order
        {{"--meth", "text", "--c", "x"}, "method=text count | x"},  // cut short
        {{"-h"}, "help |"},
        {{"--help", "--help"}, "help help |"},
        {{"-"}, "| -"},
        {{""}, "| "},
        {{"--", "--count", "-h"}, "| --count -h"},
        {{"--count", "--", "--"}, "count | --"},
        {{"--method"}, "! --method needs a value"},
        {{"--bogus", "x"}, "! unknown option \"--bogus\""},
        {{"--bogus=1"}, "! unknown option \"--bogus=1\""},
        {{"-x"}, "! unknown option \"-x\""},
        {{"--count=2", "x"}, "! --count takes no value"},
        {{"--k=2"}, "! --k takes no value"},
        {{"--co"}, "count |"},
        {{"--help=x"}, "! --help takes no value"},
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.args), c.read) << (c.args.empty() ? "(none)" : c.args.front());
}

TEST(CommandLineOptions, AnAbbreviationOfTwoOptionsIsAmbiguous) {
    constexpr options::Option table[] = {{"count"}, {"colour", true}};
    EXPECT_EQ(options::parse({"--co", "x"}, table).error, "ambiguous option \"--co\"");
    EXPECT_EQ(options::parse({"--cou", "x"}, table).error, "");
}

}  // namespace
}  // namespace termora
