// The DICT client's pure rules: server addresses as people write them, and
// the protocol's texts (status lines, quoting, parameters, dot-stuffing,
// text made safe to show).

#include "dictclient/DictProtocol.h"
#include "dictclient/ServerAddress.h"

#include <gtest/gtest.h>

namespace termora::dictclient {
namespace {

TEST(ServerAddress, AddressesPeopleWrite) {
    const struct {
        std::string text;
        std::string host;
        int port;
        std::string database;
    } cases[] = {
        {"dict://dict.team.example:2628/teamglossary", "dict.team.example", 2628, "teamglossary"},
        {"dict://dict.team.example/teamglossary", "dict.team.example", 2628, "teamglossary"},
        {"DICT://Dict.Team.Example:2629", "Dict.Team.Example", 2629, "*"},
        {"dict://localhost/", "localhost", 2628, "*"},
        {"  dict://127.0.0.1:4000/termora  ", "127.0.0.1", 4000, "termora"},
        {"dict://[::1]:2700/x", "::1", 2700, "x"},
        {"dict://[fe80::1]/", "fe80::1", 2628, "*"},
        {"dict.org", "dict.org", 2628, "*"},
        {"dict.org:2628/!", "dict.org", 2628, "!"},
        {"dict://dict.org./wn", "dict.org.", 2628, "wn"},
        {"dict://h/fd-deu-eng", "h", 2628, "fd-deu-eng"},
    };
    for (const auto& c : cases) {
        const ParsedAddress parsed = parseServerAddress(c.text);
        // ASSERT stops this case before the optional is dereferenced below, and it prints the
        // parser's problem text.
        ASSERT_TRUE(parsed.address) << c.text << ": " << parsed.problem;
        EXPECT_EQ(*parsed.address, (ServerAddress{c.host, static_cast<std::uint16_t>(c.port), c.database})) << c.text;
    }
}

// Every rejection carries its own message. The port must be decimal digits between 1 and 65535, so
// "0", "65536", "26a8" and "-1" share one text. Host labels may not be empty, start with a hyphen,
// hold '_' or letters beyond ASCII. A database name may not hold ':', a space, '"' or '/'.
TEST(ServerAddress, WhatIsNoAddressIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "no server address"},
        {"   ", "no server address"},
        {"http://dict.org/", "not a DICT server's address (dict://server/database)"},
        {"dict://", "no server name"},
        {"dict:///foldoc", "no server name"},
        {"dict://user;auth@dict.org/", "user names and passwords are not supported"},
        {"dict://dict.org:", "no port after the colon"},
        {"dict://dict.org:0", "the port is not a number from 1 to 65535"},
        {"dict://dict.org:65536", "the port is not a number from 1 to 65535"},
        {"dict://dict.org:26a8", "the port is not a number from 1 to 65535"},
        {"dict://dict.org:-1", "the port is not a number from 1 to 65535"},
        {"dict://dict..org", "\"dict..org\" is not a server name"},
        {"dict://-dict.org", "\"-dict.org\" is not a server name"},
        {"dict://dict_org", "\"dict_org\" is not a server name"},
        {"dict://dïct.org", "\"dïct.org\" is not a server name"},
        {"dict://[::1", "an IPv6 address without its closing bracket"},
        {"dict://[not:v6]/", "not an IPv6 address in brackets"},
        {"dict://[::1]x", "text after the IPv6 address"},
        {"dict://dict.org/d:word:db", "\"d:word:db\" is not a database name"},
        {"dict://dict.org/a b", "\"a b\" is not a database name"},
        {"dict://dict.org/a\"b", "\"a\"b\" is not a database name"},
        {"dict://dict.org/a/b", "\"a/b\" is not a database name"},
    };
    for (const auto& [text, problem] : cases) {
        const ParsedAddress parsed = parseServerAddress(text);
        EXPECT_FALSE(parsed.address) << text;
        EXPECT_EQ(parsed.problem, problem) << text;
    }
}

// text() leaves out port 2628 and database "*" and puts an IPv6 host in brackets. endpoint()
// always writes host and port. Parsing a text already in that short form and writing it out again
// gives the same string.
TEST(ServerAddress, WrittenOutAgain) {
    EXPECT_EQ((ServerAddress{"dict.org", 2628, "*"}).text(), "dict://dict.org");
    EXPECT_EQ((ServerAddress{"dict.org", 2629, "wn"}).text(), "dict://dict.org:2629/wn");
    EXPECT_EQ((ServerAddress{"::1", 2628, "x"}).text(), "dict://[::1]/x");
    EXPECT_EQ((ServerAddress{"::1", 2700, "x"}).endpoint(), "[::1]:2700");
    EXPECT_EQ((ServerAddress{"dict.org", 2628, "x"}).endpoint(), "dict.org:2628");
    for (const char* text : {"dict://dict.org:2629/wn", "dict://[::1]:3000/x", "dict://h"}) {
        EXPECT_EQ(parseServerAddress(text).address->text(), text);
    }
}

// A status line needs exactly three digits from 100 to 599, followed by a space or by the end of
// the line. A tab after the code, four digits or two digits are all rejected. The text is made
// safe to show: ESC is removed and the byte 0xFF becomes U+FFFD (EF BF BD).
TEST(DictProtocol, StatusLines) {
    const struct {
        std::string line;
        int code;  // 0: no status line
        std::string text;
    } cases[] = {
        {"220 dict.example dictd <auth.mime> <1.2@host>", 220, "dict.example dictd <auth.mime> <1.2@host>"},
        {"250 ok", 250, "ok"},
        {"552", 552, ""},
        {"150 1 definitions retrieved", 150, "1 definitions retrieved"},
        {"599 x", 599, "x"},
        {"100 x", 100, "x"},
        {"099 x", 0, ""},
        {"600 x", 0, ""},
        {"2200 ok", 0, ""},
        {"22 ok", 0, ""},
        {"hello there", 0, ""},
        {"", 0, ""},
        {"250\tok", 0, ""},
        {"250 caf\xc3\xa9 \x1b[31mred\x1b[0m \xff", 250, "café [31mred[0m \xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        const auto status = parseStatusLine(c.line);
        // A missing status is compared as code 0, which no real status can have.
        EXPECT_EQ(status ? status->code : 0, c.code) << c.line;
        if (status) {
            EXPECT_EQ(status->text, c.text) << c.line;
        }
    }
}

// A plain parameter goes out bare, even one holding letters beyond ASCII or '&'. A space, '"',
// '\\' or an apostrophe makes the parameter quoted, with '"' and '\\' escaped by a backslash.
// Every line ends in CRLF. Any CR or LF, NUL or empty parameter gives no line at all, so a second
// command such as QUIT cannot be slipped in.
TEST(DictProtocol, CommandLinesQuoteWhatIsNoAtom) {
    const struct {
        std::string command;
        std::vector<std::string_view> parameters;
        std::optional<std::string> line;
    } cases[] = {
        {"DEFINE", {"*", "AT&T"}, "DEFINE * AT&T\r\n"},
        {"DEFINE", {"glossary", "new york"}, "DEFINE glossary \"new york\"\r\n"},
        {"MATCH", {"*", "prefix", "say \"hi\""}, "MATCH * prefix \"say \\\"hi\\\"\"\r\n"},
        {"DEFINE", {"*", "back\\slash"}, "DEFINE * \"back\\\\slash\"\r\n"},
        {"DEFINE", {"*", "it's"}, "DEFINE * \"it's\"\r\n"},
        {"DEFINE", {"*", "ÜV"}, "DEFINE * ÜV\r\n"},
        {"CLIENT", {"Termora 1.0"}, "CLIENT \"Termora 1.0\"\r\n"},
        {"DEFINE", {"*", "two\r\nQUIT"}, std::nullopt},  // no command smuggled in
        {"DEFINE", {"*", ""}, std::nullopt},
        {"DEFINE", {"*", std::string_view("a\0b", 3)}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(commandLine(c.command, c.parameters), c.line) << c.command;
    // kLongestCommand - 9 is the longest parameter still accepted after "DEFINE *" and its
    // separating space; one more byte is refused.
    const std::string longest(kLongestCommand - 9, 'x');
    EXPECT_TRUE(commandLine("DEFINE *", {longest}));
    EXPECT_FALSE(commandLine("DEFINE *", {longest + "x"}));
}

// Parameters may be double-quoted with backslash escapes, single-quoted, or bare, and runs of
// spaces separate them. An unclosed quote takes the rest of the line, and an empty line gives no
// parameters.
TEST(DictProtocol, ParametersOfALine) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\"AT&T\" glossary \"Fixture glossary\"", {"AT&T", "glossary", "Fixture glossary"}},
        {"wn \"WordNet (r) 3.0 (2006)\"", {"wn", "WordNet (r) 3.0 (2006)"}},
        {"db 'single quoted' atom", {"db", "single quoted", "atom"}},
        {"\"say \\\"hi\\\"\" x", {"say \"hi\"", "x"}},
        {"  spaced   out  ", {"spaced", "out"}},
        {"\"never closed", {"never closed"}},
        {"", {}},
    };
    for (const auto& [line, parameters] : cases) EXPECT_EQ(lineParameters(line), parameters) << line;
}

// Only a line that begins with ".." loses its first dot. A line with dots later on, such as "
// ..x", stays as it is.
TEST(DictProtocol, TextLinesLoseTheirDotStuffingAndWhatATerminalWouldActOn) {
    EXPECT_EQ(unstuffedLine("..hidden"), ".hidden");
    EXPECT_EQ(unstuffedLine(".."), ".");
    EXPECT_EQ(unstuffedLine("plain"), "plain");
    EXPECT_EQ(unstuffedLine(" ..x"), " ..x");
    // shownText keeps valid UTF-8 and tabs. It drops C0 controls (ESC, BEL), DEL and C1 controls
    // such as U+009B (C2 9B). Each invalid byte becomes one U+FFFD: 0xFF 0xFE gives two, the
    // overlong C0 AF gives two, and a lead byte cut off at the end gives one.
    const std::pair<std::string, std::string> cases[] = {
        {"Überwachungsverein – 5 €", "Überwachungsverein – 5 €"},
        {"tab\tkept", "tab\tkept"},
        {"\x1b]0;title\x07", "]0;title"},                // no escape sequence reaches a terminal
        {"bell\x07 del\x7f c1\xc2\x9b", "bell del c1"},  // C0, DEL, C1
        {"bad \xff\xfe end", "bad \xef\xbf\xbd\xef\xbf\xbd end"},
        {"cut \xc3", "cut \xef\xbf\xbd"},
        {"overlong \xc0\xaf", "overlong \xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(shownText(bytes), text) << bytes;
}

}  // namespace
}  // namespace termora::dictclient
