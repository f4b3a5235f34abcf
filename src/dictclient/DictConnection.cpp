/*
 * Holds one nonblocking TCP socket to a DICT server, and every wait is a poll against the single
 * deadline fixed at construction. The constructor resolves the host and tries its addresses until
 * one connects. After that, send and readLine each wait for readiness before every system call.
 * readLine buffers what arrives, cuts lines at LF and counts every byte received against maxBytes.
 * A failure in any step throws DictError, starting with the server's endpoint name.
 */
#include "dictclient/DictConnection.h"

#include "dictclient/DictError.h"
#include "dictclient/HostResolver.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace termora::dictclient {
namespace {

// Rounded up, so 0.3 ms left still waits 1 ms rather than spinning. A deadline already passed
// gives 0, and more than an hour is capped to one hour so that the count fits poll's int.
int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60 * 60 * 1000));
}

// 4194304 bytes shows as "4 MiB", and 5000 as "5000 bytes".
std::string sizeText(std::size_t bytes) {
    return bytes % (1024 * 1024) == 0 ? std::to_string(bytes / (1024 * 1024)) + " MiB"
                                      : std::to_string(bytes) + " bytes";
}

// True when the socket is ready for the events before the deadline.
bool readyBy(int socket, short events, Clock::time_point deadline, const std::string& name) {
    // A poll interrupted by a signal is retried with the time left recomputed from the deadline,
    // so retries never stretch the wait.
    for (;;) {
        pollfd ready{socket, events, 0};
        const int count = ::poll(&ready, 1, millisecondsUntil(deadline));
        if (count > 0) return true;
        if (count == 0) return false;
        if (errno != EINTR) throw DictError(name + ": " + std::strerror(errno));
    }
}

}  // namespace

DictConnection::DictConnection(const ServerAddress& server, Clock::time_point deadline, std::size_t maxBytes)
    : m_name(server.endpoint()),
      m_deadline(deadline),
      m_maxBytes(maxBytes),
      m_bytesLeft(maxBytes),
      m_socket(connectedSocket(server, deadline, m_name)) {}

int DictConnection::connectedSocket(const ServerAddress& server, Clock::time_point deadline, const std::string& name) {
    std::string lastProblem = "no address";
    for (const SocketAddress& address : resolveHost(server.host, server.port, deadline)) {
        // Nonblocking, so connect returns at once and the deadline is kept by poll; the descriptor
        // is handed over only by release on success.
        posixio::FileDescriptor socket(::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (!socket.isOpen()) {
            lastProblem = std::strerror(errno);
            continue;
        }
        // EINPROGRESS is the usual answer of a nonblocking connect; the outcome is read from
        // SO_ERROR once the socket turns writable.
        if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address.address), address.length) != 0 &&
            errno != EINPROGRESS) {
            lastProblem = std::strerror(errno);
            continue;
        }
        // A timeout ends the whole attempt rather than trying the next address, because the single
        // deadline has already passed.
        if (!readyBy(socket.get(), POLLOUT, deadline, name)) {
            throw DictError(name + ": did not accept the connection within the time allowed");
        }
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            return socket.release();
        // A refused or unreachable address records its reason and the next address is tried; the
        // last reason recorded goes into the final message.
        lastProblem = std::strerror(error);
    }
    throw DictError(name + ": cannot connect (" + lastProblem + ")");
}

void DictConnection::await(short events, const char* awaited) {
    if (!readyBy(m_socket.get(), events, m_deadline, m_name)) {
        throw DictError(m_name + ": " + awaited + " within the time allowed");
    }
}

void DictConnection::send(std::string_view bytes) {
    while (!bytes.empty()) {
        await(POLLOUT, "did not take the request");
        // MSG_NOSIGNAL turns a peer that has closed into an error return instead of a SIGPIPE.
        const ssize_t sent = ::send(m_socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // EAGAIN can still follow a positive poll, so the loop waits again; a partial send moves
        // past only the bytes taken.
        if (sent < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (sent < 0) throw DictError(m_name + ": " + std::strerror(errno));
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string DictConnection::readLine() {
    for (;;) {
        // Lines are cut from m_buffer at m_lineStart, so several lines from one chunk are returned
        // without moving any bytes.
        const std::size_t end = m_buffer.find('\n', m_lineStart);
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(m_lineStart, end - m_lineStart);
            if (line.ends_with('\r')) line.pop_back();
            m_lineStart = end + 1;
            return line;
        }
        // The consumed prefix is dropped only when no whole line remains, leaving any partial line
        // at the front before more is read.
        m_buffer.erase(0, m_lineStart);
        m_lineStart = 0;
        // The limit covers all bytes received on the connection, not one line. Once maxBytes have
        // arrived with no line end left, the next read is refused.
        if (m_bytesLeft == 0) throw DictError(m_name + ": sent more than " + sizeText(m_maxBytes));
        await(POLLIN, "did not answer");
        char chunk[16384];
        // Never asks for more than the bytes left, so m_bytesLeft cannot wrap below zero.
        const ssize_t got = ::recv(m_socket.get(), chunk, std::min(sizeof chunk, m_bytesLeft), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (got < 0) throw DictError(m_name + ": " + std::strerror(errno));
        if (got == 0) throw DictError(m_name + ": closed the connection before its answer was complete");
        m_buffer.append(chunk, static_cast<std::size_t>(got));
        m_bytesLeft -= static_cast<std::size_t>(got);
        // dictd writes an answer in pieces and holds each back until the
        // one before is acknowledged (Nagle's rule); a delayed acknowledgement
        // would cost some 40 ms per answer. The system clears the flag again
        // as it sees fit, so it is set after every read.
        const int quick = 1;
        ::setsockopt(m_socket.get(), IPPROTO_TCP, TCP_QUICKACK, &quick, sizeof quick);
    }
}

}  // namespace termora::dictclient
