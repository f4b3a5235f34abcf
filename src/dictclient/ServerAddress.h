#pragma once
// The address of a DICT server (RFC 2229) and the database to ask there, as
// a person writes it: dict://dict.team.example:2628/teamglossary. The port
// defaults to 2628 and the database to "*", every database of the server.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace termora::dictclient {

inline constexpr std::uint16_t kDefaultPort = 2628;
inline constexpr std::string_view kAllDatabases = "*";

struct ServerAddress {
    // A host name, an IPv4 address or an IPv6 address (without its brackets).
    std::string host;
    std::uint16_t port = kDefaultPort;
    std::string database = std::string(kAllDatabases);

    // The address written out again: dict://host[:port][/database].
    std::string text() const;
    // "host:port" ("[::1]:2628" for an IPv6 address), for messages.
    std::string endpoint() const;
    bool operator==(const ServerAddress&) const = default;
};

// An address read from text, or why it is none.
struct ParsedAddress {
    std::optional<ServerAddress> address;
    std::string problem;
};

// Reads dict://HOST[:PORT][/DATABASE] (the scheme may be left out; blanks
// around the address are dropped). HOST is a name of letters, digits,
// hyphens and dots, an IPv4 address or an IPv6 address in brackets; PORT
// 1 to 65535; DATABASE a name without blanks, quotes, backslashes, "/" or
// ":", "*" or "!" (the first database that knows the word).
ParsedAddress parseServerAddress(std::string_view text);

}  // namespace termora::dictclient
