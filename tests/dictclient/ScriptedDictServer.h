#pragma once
// A DICT server on 127.0.0.1 that follows a script, for the cases no real
// server shows: silence, slowness, endless or malformed answers, a
// connection closed half way. It takes one connection after another in a
// thread of its own and hands each to the script; it stops at its end.

#include "dictclient/ServerAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace termora::testing {

class ScriptedDictServer {
public:
    // What the server does with one connection; the connection is closed
    // after it.
    using Script = std::function<void(ScriptedDictServer& server, int connection)>;

    explicit ScriptedDictServer(Script script) : m_script(std::move(script)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 8) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("ScriptedDictServer: cannot listen on 127.0.0.1");
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~ScriptedDictServer() {
        m_stopping = true;
        m_thread.join();
        ::close(m_listener);
    }
    ScriptedDictServer(const ScriptedDictServer&) = delete;
    ScriptedDictServer& operator=(const ScriptedDictServer&) = delete;

    dictclient::ServerAddress address(const std::string& database = "*") const {
        return {"127.0.0.1", m_port, database};
    }

    bool stopping() const { return m_stopping; }

    // Whether a further client has connected and waits to be served (the
    // connections are served one at a time).
    bool anotherConnectionWaits() const {
        pollfd ready{m_listener, POLLIN, 0};
        return ::poll(&ready, 1, 0) > 0;
    }

    // The request lines read so far, in order.
    std::vector<std::string> requests() const {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    // Sends all bytes; false once the client is gone.
    static bool sendText(int connection, std::string_view text) {
        while (!text.empty()) {
            const ssize_t sent = ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            text.remove_prefix(std::size_t(sent));
        }
        return true;
    }

    // The next request line (without its line end), recorded; empty when
    // the client closes the connection or the server stops.
    std::string readRequest(int connection) {
        std::string line;
        char c = 0;
        while (waitReadable(connection) && ::recv(connection, &c, 1, 0) == 1) {
            if (c == '\n') break;
            if (c != '\r') line += c;
        }
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(line);
        return line;
    }

    // The greeting and the answer to CLIENT, as every real server sends them.
    void greet(int connection) {
        sendText(connection, "220 scripted <auth> <1.2@127.0.0.1>\r\n");
        readRequest(connection);
        sendText(connection, "250 ok\r\n");
    }

    // Greets, then sends each request's answer(request) until the client
    // closes the connection or the server stops.
    void converse(int connection, const std::function<std::string(const std::string& request)>& answer) {
        greet(connection);
        for (std::string request = readRequest(connection); !request.empty() && !stopping();
             request = readRequest(connection)) {
            sendText(connection, answer(request));
        }
    }

    // Waits until the client closes the connection (or the server stops).
    void untilClosed(int connection) {
        char buffer[4096];
        while (waitReadable(connection) && ::recv(connection, buffer, sizeof buffer, 0) > 0) {}
    }

private:
    // Polls in short steps so that a stopping server is not held up.
    bool waitReadable(int fd) const {
        while (!m_stopping) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 20) > 0) return true;
        }
        return false;
    }

    void serve() {
        while (waitReadable(m_listener)) {
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            m_script(*this, connection);
            ::close(connection);
        }
    }

    Script m_script;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

}  // namespace termora::testing
