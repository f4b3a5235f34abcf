#pragma once
// The socket addresses of a host, found by a deadline. The system's
// resolver may wait for a name server far longer than a look-up can; it
// runs in a thread of its own, which is left to end by itself when the
// deadline comes first.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/socket.h>

namespace termora::dictclient {

struct SocketAddress {
    sockaddr_storage address{};
    socklen_t length = 0;
    int family = 0;
};

// The addresses of the host's TCP port (IPv6 and IPv4), in the resolver's
// order. Throws DictError when the host is unknown or not found by the
// deadline.
std::vector<SocketAddress> resolveHost(const std::string& host, std::uint16_t port,
                                       std::chrono::steady_clock::time_point deadline);

}  // namespace termora::dictclient
