#pragma once
// One Termora per user session. The first start takes a lock in the user's
// private temporary folder and serves a local socket beside it; a later
// start finds the lock taken and hands its request over through the socket.
// The lock ends with its process, so a socket that a crashed Termora left
// behind is taken over by the next start. Both ends talk only to processes
// of the same user. The socket is a plain Unix socket, so that no start
// loads the toolkit's network library for it.

#include "app/InstanceProtocol.h"
#include "platform/FileDescriptor.h"

#include <QString>

#include <chrono>
#include <memory>
#include <variant>

namespace termora::instance {

struct Claim {
    enum class Role {
        First,  // holds the lock and serves the socket
        Later,  // another start of this user holds the lock
        Alone,  // no hand-over is possible (the private folder or the socket failed)
    };
    Role role = Role::Alone;
    QString socketPath;
    QString problem;                                    // Alone: why
    std::unique_ptr<posixio::FileDescriptor> listener;  // First: listening
    std::unique_ptr<posixio::FileDescriptor> lock;      // First: held for the life of the process
};

Claim claimSession();

// A socket listening at path (whatever lay there is replaced) that only
// this user may reach (mode 0700); throws UserError with the reason it cannot.
std::unique_ptr<posixio::FileDescriptor> listenAt(const QString& path);

// How long an answer may take to come back once the request is carried out.
inline constexpr std::chrono::milliseconds kAnswerTime{250};

// Later: hands the request to the running Termora and returns its answer;
// throws UserError with the reason it could not. Waits at most timeout in all (the first start may
// not be listening yet); the request carries that deadline, less
// kAnswerTime, so that the running Termora never carries it out after this
// end has given up.
Answer handOver(const QString& socketPath, const Request& request, std::chrono::milliseconds timeout);

// The next message line of what a connection received (taken out of it,
// without its line end) once it has arrived whole, nothing while it is
// still arriving, or the reason it is refused (longer than a message may
// be). No more than kMaxMessageBytes + 1 bytes need ever be kept.
std::variant<std::monostate, QByteArray, QString> takeMessageLine(QByteArray& received);

// Appends what the connected socket has to read to received, up to
// kMaxMessageBytes + 1 bytes in all: false when the other end has closed it
// or it failed.
bool receive(int socket, QByteArray& received);

// True when the other end of the connected local socket runs as this user.
bool peerIsThisUser(int socket);

}  // namespace termora::instance
