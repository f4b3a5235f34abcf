/*
 * Resolves a host and port to socket addresses before a deadline. A numeric address is parsed at
 * once on the calling thread. A name goes to a detached thread that calls getaddrinfo and posts
 * its result into a shared Resolution, while the caller waits on that Resolution's condition
 * variable. If the deadline comes first, the caller marks the Resolution abandoned and throws, and
 * the thread then frees its own answer; otherwise the caller takes the answer, frees it and copies
 * each address out.
 */
#include "dictclient/HostResolver.h"

#include "dictclient/DictError.h"

#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace termora::dictclient {
namespace {

// What the resolver's thread and the caller share; whoever comes last frees
// the resolver's answer.
struct Resolution {
    // Guards every other field; both the thread and the caller read and write them only while
    // holding it.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    int status = 0;
    addrinfo* found = nullptr;
};

// Copies each entry of getaddrinfo's list into its own SocketAddress, so the list can be freed
// right after; an entry whose address would not fit in sockaddr_storage is skipped rather than cut
// short.
std::vector<SocketAddress> addressesOf(const addrinfo* found) {
    std::vector<SocketAddress> addresses;
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
        SocketAddress address;
        std::memcpy(&address.address, a->ai_addr, a->ai_addrlen);
        address.length = a->ai_addrlen;
        address.family = a->ai_family;
        addresses.push_back(address);
    }
    return addresses;
}

// AF_UNSPEC asks for IPv6 and IPv4 alike; SOCK_STREAM keeps to TCP, so each address comes once
// rather than once per socket type.
addrinfo hints(int flags) {
    addrinfo wanted{};
    wanted.ai_family = AF_UNSPEC;
    wanted.ai_socktype = SOCK_STREAM;
    wanted.ai_flags = flags;
    return wanted;
}

}  // namespace

std::vector<SocketAddress> resolveHost(const std::string& host, std::uint16_t port,
                                       std::chrono::steady_clock::time_point deadline) {
    const std::string service = std::to_string(port);
    // An address in numbers needs no name server: no thread for it.
    const addrinfo numeric = hints(AI_NUMERICHOST | AI_NUMERICSERV);
    addrinfo* found = nullptr;
    // With AI_NUMERICHOST a name fails at once instead of being looked up, and that failure sends
    // it to the threaded path below.
    if (::getaddrinfo(host.c_str(), service.c_str(), &numeric, &found) == 0) {
        const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owned(found, ::freeaddrinfo);
        return addressesOf(found);
    }

    // Held by both the thread and the caller, so whichever ends last frees it; the thread takes
    // copies of host and service because the caller may have returned before it runs.
    auto resolution = std::make_shared<Resolution>();
    std::thread([resolution, host, service] {
        const addrinfo byName = hints(AI_ADDRCONFIG | AI_NUMERICSERV);
        addrinfo* answer = nullptr;
        const int status = ::getaddrinfo(host.c_str(), service.c_str(), &byName, &answer);
        const std::lock_guard lock(resolution->mutex);
        // Checked under the lock the caller held when it set the flag: the caller will never read
        // found, so a successful answer is freed here.
        if (resolution->abandoned) {
            if (status == 0) ::freeaddrinfo(answer);
            return;
        }
        resolution->status = status;
        resolution->found = status == 0 ? answer : nullptr;
        resolution->done = true;
        resolution->finished.notify_one();
    }).detach();

    std::unique_lock lock(resolution->mutex);
    // The predicate covers spurious wake-ups and a notify sent before the wait began; the call
    // returns false only when the deadline passes with done still false.
    if (!resolution->finished.wait_until(lock, deadline, [&] { return resolution->done; })) {
        resolution->abandoned = true;
        throw DictError("the name \"" + host + "\" was not found in time");
    }
    // Taken before the status check; on failure found is null, and unique_ptr calls no deleter on
    // null.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owned(resolution->found, ::freeaddrinfo);
    if (resolution->status != 0) {
        throw DictError("the name \"" + host + "\" was not found (" + ::gai_strerror(resolution->status) + ")");
    }
    return addressesOf(resolution->found);
}

}  // namespace termora::dictclient
