/*
 * Pure text rules for RFC 2229, keeping no state: command lines with quoted parameters, the
 * parameters of answer lines, status lines, undoing dot-stuffing, and server text filtered for
 * display. DictSession combines them around its connection.
 */
#include "dictclient/DictProtocol.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace termora::dictclient {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A tab shows as blank space.
bool isControl(char32_t c) { return c != '\t' && utf8::isControl(c); }

// Characters that make a parameter need quotes (RFC 2229 2.2: an atom
// holds no blank, quote or backslash).
bool needsQuotes(std::string_view text) {
    // An empty text is quoted so that it still shows as a parameter. A single quote also forces
    // quotes but needs no escape inside double quotes: it's becomes "it's".
    return text.empty() || std::any_of(text.begin(), text.end(), [](char c) {
               return c == ' ' || c == '\t' || c == '"' || c == '\'' || c == '\\';
           });
}

}  // namespace

std::optional<StatusLine> parseStatusLine(std::string_view line) {
    // The first digit must be 1 to 5, so lines such as "600" or "042" are no status line.
    if (line.size() < 3 || line[0] < '1' || line[0] > '5' || !isDigit(line[1]) || !isDigit(line[2])) {
        return std::nullopt;
    }
    // "250 ok" gives code 250 with text "ok", "250" alone gives empty text, and "2500" is no
    // status line.
    if (line.size() > 3 && line[3] != ' ') return std::nullopt;
    const int code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
    return StatusLine{code, shownText(line.size() > 4 ? line.substr(4) : std::string_view())};
}

std::string quotedParameter(std::string_view text) {
    if (!needsQuotes(text)) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::optional<std::string> commandLine(std::string_view command, const std::vector<std::string_view>& parameters) {
    std::string line(command);
    for (const std::string_view parameter : parameters) {
        // Bytes below 0x20 and DEL are refused: a CR or LF in a parameter would end the command
        // line early.
        const bool control = std::any_of(parameter.begin(), parameter.end(),
                                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
        if (parameter.empty() || control) return std::nullopt;
        line += ' ';
        line += quotedParameter(parameter);
    }
    // The length is checked without CR LF, which kLongestCommand leaves room for.
    if (line.size() > kLongestCommand) return std::nullopt;
    return line + "\r\n";
}

std::vector<std::string> lineParameters(std::string_view line) {
    std::vector<std::string> parameters;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string parameter;
        // A quote counts only at a parameter's start; an unquoted parameter runs to the next
        // blank, and any quotes inside it are kept.
        const char quote = line[i] == '"' || line[i] == '\'' ? line[i] : '\0';
        if (quote != '\0') ++i;
        while (i < line.size()) {
            const char c = line[i];
            if (quote == '\0' ? (c == ' ' || c == '\t') : c == quote) break;
            // A trailing backslash with nothing after it is kept as itself.
            if (c == '\\' && i + 1 < line.size()) {
                parameter += line[++i];
            } else {
                parameter += c;
            }
            ++i;
        }
        // A quote left open takes the rest of the line.
        if (quote != '\0' && i < line.size()) ++i;  // the closing quote
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

// Only a leading ".." loses a dot. The lone "." that ends a text answer is found by the reader
// before this is applied.
std::string_view unstuffedLine(std::string_view line) { return line.starts_with("..") ? line.substr(1) : line; }

std::string shownText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto c = utf8::decode(bytes, pos);
        // Undecodable bytes show as U+FFFD, and decoded control characters other than the tab are
        // dropped.
        if (!c) {
            utf8::append(text, kReplacement);
        } else if (!isControl(*c)) {
            utf8::append(text, *c);
        }
    }
    return text;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // c | 0x20 lowers only A to Z; every other byte, UTF-8 bytes included, must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace termora::dictclient
