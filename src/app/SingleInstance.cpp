#include "app/SingleInstance.h"

#include "platform/AppPaths.h"
#include "platform/UserError.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace termora::instance {
namespace {

QString systemText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw UserError(path + QStringLiteral(": ") + reason);
}

QString tooLong() { return QStringLiteral("the message is longer than %1 bytes").arg(kMaxMessageBytes); }

// The lock file, opened without following a link and without waiting; the
// descriptor does not pass to the programs Termora starts, so a browser it
// opened never keeps the session's lock.
int openLockFile(const QString& path) {
    posixio::FileDescriptor fd(::open(QFile::encodeName(path).constData(),
                                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!fd.isOpen()) fail(path, systemText(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        fail(path, QStringLiteral("not a file of this user"));
    }
    return fd.release();
}

// The socket's address; false when the path does not fit in one.
bool socketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// The claim, or UserError with the reason this start cannot take part.
Claim claimOrFail() {
    const QString lockPath = paths::tempFile(QStringLiteral("instance.lock"));
    Claim claim;
    claim.socketPath = paths::tempFile(QStringLiteral("instance.socket"));
    auto lock = std::make_unique<posixio::FileDescriptor>(openLockFile(lockPath));
    if (::flock(lock->get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) fail(lockPath, systemText(errno));
        claim.role = Claim::Role::Later;
        return claim;
    }
    // Whatever is at the socket's place now was left by a Termora that ended
    // (or put there by mistake): the holder of the lock replaces it.
    claim.listener = listenAt(claim.socketPath);
    claim.role = Claim::Role::First;
    claim.lock = std::move(lock);
    return claim;
}

bool isOwnSocket(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
           info.st_uid == ::geteuid();
}

// A socket connected to the one at path, or nothing while nobody takes connections there.
std::unique_ptr<posixio::FileDescriptor> connectTo(const QString& path) {
    sockaddr_un address{};
    if (!socketAddress(path, address)) fail(path, QStringLiteral("the path is too long for a socket"));
    auto socket = std::make_unique<posixio::FileDescriptor>(newSocket());
    if (!socket->isOpen()) fail(path, systemText(errno));
    if (::connect(socket->get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return nullptr;
    return socket;
}

// Waits until the socket can be read or written (events), at most until the deadline.
bool waitFor(int socket, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd entry{socket, events, 0};
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

}  // namespace

std::unique_ptr<posixio::FileDescriptor> listenAt(const QString& path) {
    sockaddr_un address{};
    if (!socketAddress(path, address)) fail(path, QStringLiteral("the path is too long for a socket"));
    ::unlink(address.sun_path);
    auto socket = std::make_unique<posixio::FileDescriptor>(newSocket());
    // The private folder admits nobody else meanwhile; the mode says so of
    // the socket itself.
    if (!socket->isOpen() || ::bind(socket->get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(socket->get(), SOMAXCONN) != 0) {
        fail(path, systemText(errno));
    }
    return socket;
}

std::variant<std::monostate, QByteArray, QString> takeMessageLine(QByteArray& received) {
    const qsizetype end = received.indexOf('\n');
    if (end < 0) {
        if (received.size() > kMaxMessageBytes) return tooLong();
        return std::monostate{};
    }
    if (end + 1 > kMaxMessageBytes) return tooLong();
    QByteArray line = received.left(end);
    received.remove(0, end + 1);
    return line;
}

bool receive(int socket, QByteArray& received) {
    char buffer[64 * 1024];
    while (received.size() <= kMaxMessageBytes) {
        const auto room = std::min<qsizetype>(qsizetype(sizeof buffer), kMaxMessageBytes + 1 - received.size());
        const ssize_t got = ::recv(socket, buffer, std::size_t(room), 0);
        if (got > 0) {
            received.append(buffer, qsizetype(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    return true;
}

bool peerIsThisUser(int socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

Claim claimSession() {
    // A start that cannot take part opens its window alone, with the reason.
    try {
        return claimOrFail();
    } catch (const UserError& error) {
        Claim claim;
        claim.problem = error.text();
        return claim;
    }
}

Answer handOver(const QString& socketPath, const Request& request, std::chrono::milliseconds timeout) {
    const auto noAnswer = [] { return UserError(QStringLiteral("the running Termora does not answer")); };
    const QDeadlineTimer deadline(timeout);
    std::unique_ptr<posixio::FileDescriptor> socket;
    // The first start may hold the lock but not serve its socket yet.
    for (;;) {
        if (isOwnSocket(socketPath) && (socket = connectTo(socketPath))) break;
        if (deadline.hasExpired()) throw noAnswer();
        QThread::msleep(20);
    }
    if (!peerIsThisUser(socket->get())) throw UserError(QStringLiteral("the socket is served by another user"));
    // The running Termora carries the request out only while an answer can
    // still arrive before this end gives up.
    Request sent = request;
    sent.deadline = steadyMilliseconds() + deadline.remainingTime() - kAnswerTime.count();
    const QByteArray message = encodeRequest(sent);
    for (qsizetype done = 0; done < message.size();) {
        if (!waitFor(socket->get(), POLLOUT, deadline)) throw noAnswer();
        const ssize_t put =
            ::send(socket->get(), message.constData() + done, std::size_t(message.size() - done), MSG_NOSIGNAL);
        if (put < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) throw noAnswer();
        done += put > 0 ? put : 0;
    }
    QByteArray received;
    for (;;) {
        const bool open = receive(socket->get(), received);
        const auto line = takeMessageLine(received);
        if (const auto* refused = std::get_if<QString>(&line)) throw UserError(*refused);
        if (const auto* whole = std::get_if<QByteArray>(&line)) {
            auto answer = decodeAnswer(*whole);
            if (const auto* problem = std::get_if<QString>(&answer)) throw UserError(*problem);
            return std::get<Answer>(answer);
        }
        if (!open || !waitFor(socket->get(), POLLIN, deadline)) throw noAnswer();
    }
}

}  // namespace termora::instance
