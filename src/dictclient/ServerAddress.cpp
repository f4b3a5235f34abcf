#include "dictclient/ServerAddress.h"

#include "dictclient/DictProtocol.h"

#include <arpa/inet.h>

#include <algorithm>

namespace termora::dictclient {
namespace {

constexpr std::string_view kScheme = "dict://";
// The longest name and the longest label DNS allows.
constexpr std::size_t kLongestHost = 253;
constexpr std::size_t kLongestLabel = 63;
constexpr std::size_t kLongestDatabase = 256;

// No address, with the reason to show.
ParsedAddress refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isHostNameCharacter(char c) { return isAsciiLetter(c) || isDigit(c) || c == '-' || c == '.'; }

// A host name of labels separated by dots, none empty, none beginning or
// ending with a hyphen.
bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > kLongestHost || !std::all_of(host.begin(), host.end(), isHostNameCharacter)) {
        return false;
    }
    // "example.org." is accepted; "example.org.." still leaves an empty label after this.
    if (host.back() == '.') host.remove_suffix(1);  // the root's dot
    std::size_t start = 0;
    // "<=" checks the label after the last dot too: "a.b" gives "a" (start 2), then "b" (start 4),
    // then stops; "a..b" or a leading "." yields an empty label and fails.
    while (start <= host.size()) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > kLongestLabel || label.front() == '-' || label.back() == '-') return false;
        start = end + 1;
    }
    return true;
}

bool isDatabaseCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Refuses blanks and control bytes (0x20 and below), DEL, quotes, backslash, "/" and ":";
    // bytes from 0x80 up pass, so UTF-8 names are kept.
    return byte > 0x20 && byte != 0x7F && c != '"' && c != '\'' && c != '\\' && c != '/' && c != ':';
}

// An IPv6 address in brackets, as addresses write it before a port.
std::string bracketedHost(const std::string& host) {
    // Host names and IPv4 addresses hold no colon, so any colon marks IPv6.
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

std::string ServerAddress::endpoint() const { return bracketedHost(host) + ":" + std::to_string(port); }

std::string ServerAddress::text() const {
    std::string shown = std::string(kScheme) + bracketedHost(host);
    if (port != kDefaultPort) shown += ":" + std::to_string(port);
    if (database != kAllDatabases) shown += "/" + database;
    return shown;
}

ParsedAddress parseServerAddress(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return refused("no server address");
    // first was found, so find_last_not_of finds a character too.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd != std::string_view::npos) {
        if (!equalIgnoringAsciiCase(text.substr(0, schemeEnd + 3), kScheme)) {
            return refused("not a DICT server's address (dict://server/database)");
        }
        text.remove_prefix(schemeEnd + 3);
    }
    // The path keeps its leading "/" here; it is dropped further down.
    const std::size_t pathStart = std::min(text.find('/'), text.size());
    std::string_view authority = text.substr(0, pathStart);
    std::string_view path = text.substr(pathStart);
    if (authority.find('@') != std::string_view::npos) return refused("user names and passwords are not supported");

    ServerAddress address;
    std::string_view portText;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return refused("an IPv6 address without its closing bracket");
        // "[::1]:2628" gives host "::1" and rest ":2628".
        address.host = std::string(authority.substr(1, close - 1));
        in6_addr parsed{};
        if (::inet_pton(AF_INET6, address.host.c_str(), &parsed) != 1)
            return refused("not an IPv6 address in brackets");
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return refused("text after the IPv6 address");
        portText = rest.empty() ? rest : rest.substr(1);
        // A lone ":" leaves portText empty, which would otherwise read as no port at all.
        if (rest == ":") return refused("no port after the colon");
    } else {
        const std::size_t colon = authority.find(':');
        // With no colon, substr(0, npos) takes the whole authority; an IPv4 address passes
        // isHostName as digits and dots.
        address.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return refused("no port after the colon");
        }
        if (address.host.empty()) return refused("no server name");
        if (!isHostName(address.host)) return refused("\"" + address.host + "\" is not a server name");
    }
    if (!portText.empty()) {
        // At most five digits keeps stoi within int; "65536" and "0" pass this test and fail the
        // range check below, while "+1" fails here.
        if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), isDigit)) {
            return refused("the port is not a number from 1 to 65535");
        }
        const int port = std::stoi(std::string(portText));
        if (port < 1 || port > 65535) return refused("the port is not a number from 1 to 65535");
        address.port = static_cast<std::uint16_t>(port);
    }
    if (!path.empty()) path.remove_prefix(1);
    if (path.ends_with('/')) path.remove_suffix(1);
    if (!path.empty()) {
        if (path.size() > kLongestDatabase || !std::all_of(path.begin(), path.end(), isDatabaseCharacter)) {
            return refused("\"" + std::string(path) + "\" is not a database name");
        }
        address.database = std::string(path);
    }
    return {address, {}};
}

}  // namespace termora::dictclient
