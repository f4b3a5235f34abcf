#pragma once
// A connection to a DICT server over a socket of its own: every wait, from
// the connection to the last line of an answer, ends at one deadline, and
// what the server may send in all is bounded, so that a server that is
// slow, silent or endless costs a look-up nothing beyond them.

#include "dictclient/ServerAddress.h"
#include "platform/FileDescriptor.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace termora::dictclient {

using Clock = std::chrono::steady_clock;

class DictConnection {
public:
    // Connects to the server (each of its addresses in turn) by the
    // deadline; the server may send at most maxBytes over the connection.
    // Throws DictError.
    DictConnection(const ServerAddress& server, Clock::time_point deadline, std::size_t maxBytes);
    DictConnection(const DictConnection&) = delete;
    DictConnection& operator=(const DictConnection&) = delete;

    // Sends all bytes by the deadline; throws DictError.
    void send(std::string_view bytes);

    // The next line the server sends, without its line end (CR LF, or LF
    // alone); throws DictError when the deadline passes first, the server
    // closes the connection or sends more than allowed.
    std::string readLine();

    // "dict.example:2628", for messages.
    const std::string& name() const { return m_name; }

private:
    // A socket connected to the server by the deadline; throws DictError.
    static int connectedSocket(const ServerAddress& server, Clock::time_point deadline, const std::string& name);
    // Waits by the deadline until the socket is ready for events; throws
    // DictError naming what was awaited when it passes.
    void await(short events, const char* awaited);

    std::string m_name;
    Clock::time_point m_deadline;
    std::size_t m_maxBytes;
    std::size_t m_bytesLeft;
    posixio::FileDescriptor m_socket;
    std::string m_buffer;
    std::size_t m_lineStart = 0;
};

}  // namespace termora::dictclient
