#pragma once
// The DICT protocol's texts (RFC 2229) as pure rules: commands, status
// lines, the parameters of a line, the lines of a text answer. What a
// server sends is made safe to show: UTF-8 throughout, no control
// character that a terminal or a widget would act on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::dictclient {

// What a client may send as one command line: RFC 2229 allows 1024 bytes
// with the line end.
inline constexpr std::size_t kLongestCommand = 1022;

// A status line: a three-digit code from 100 to 599 and its text.
struct StatusLine {
    int code = 0;
    std::string text;
};

// The status line a line is, or nothing when it is none: three digits
// whose first is 1 to 5, then the end of the line or a blank and text.
std::optional<StatusLine> parseStatusLine(std::string_view line);

// A parameter as a command sends it: an atom as it is, anything else in
// double quotes with quotes and backslashes escaped by a backslash.
std::string quotedParameter(std::string_view text);

// A command line with its parameters, ended by CR LF; nothing when a
// parameter is empty, holds a control character or the line would be longer
// than kLongestCommand.
std::optional<std::string> commandLine(std::string_view command, const std::vector<std::string_view>& parameters);

// The parameters of a line: atoms separated by blanks and strings in double
// or single quotes, a backslash taking the next character as it is.
std::vector<std::string> lineParameters(std::string_view line);

// A line of a text answer as it is meant: a line that begins with a dot
// has a second one put before it ("dot-stuffing"), which is taken away.
std::string_view unstuffedLine(std::string_view line);

// Equality ignoring the case of A to Z, as DICT servers compare words and
// schemes.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// The text made safe to show: sequences that are no UTF-8 become U+FFFD,
// control characters (C0 but the tab, DEL, C1) are left out.
std::string shownText(std::string_view bytes);

}  // namespace termora::dictclient
