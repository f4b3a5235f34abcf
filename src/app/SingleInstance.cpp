#include "app/SingleInstance.h"

#include "platform/AppPaths.h"
#include "platform/UserError.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termora::instance {
namespace {

QString systemText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw UserError(path + QStringLiteral(": ") + reason);
}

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
    QLocalServer::removeServer(claim.socketPath);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(claim.socketPath)) fail(claim.socketPath, server->errorString());
    claim.role = Claim::Role::First;
    claim.server = std::move(server);
    claim.lock = std::move(lock);
    return claim;
}

bool isOwnSocket(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
           info.st_uid == ::geteuid();
}

}  // namespace

std::variant<std::monostate, QByteArray, QString> takeMessageLine(QIODevice& connection) {
    if (!connection.canReadLine()) {
        if (connection.bytesAvailable() > kMaxMessageBytes) {
            return QStringLiteral("the message is longer than %1 bytes").arg(kMaxMessageBytes);
        }
        return std::monostate{};
    }
    const QByteArray line = connection.readLine(kMaxMessageBytes + 1);
    if (!line.endsWith('\n')) return QStringLiteral("the message is longer than %1 bytes").arg(kMaxMessageBytes);
    return line.chopped(1);
}

bool peerIsThisUser(qintptr socketDescriptor) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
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
    QLocalSocket socket;
    // The first start may hold the lock but not serve its socket yet.
    for (;;) {
        if (isOwnSocket(socketPath)) {
            socket.connectToServer(socketPath);
            if (socket.waitForConnected(int(deadline.remainingTime()))) break;
            socket.abort();
        }
        if (deadline.hasExpired()) throw noAnswer();
        QThread::msleep(20);
    }
    if (!peerIsThisUser(socket.socketDescriptor()))
        throw UserError(QStringLiteral("the socket is served by another user"));
    // The running Termora carries the request out only while an answer can
    // still arrive before this end gives up.
    Request sent = request;
    sent.deadline = steadyMilliseconds() + deadline.remainingTime() - kAnswerTime.count();
    socket.write(encodeRequest(sent));
    if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) throw noAnswer();
    for (;;) {
        const auto line = takeMessageLine(socket);
        if (const auto* refused = std::get_if<QString>(&line)) throw UserError(*refused);
        if (const auto* whole = std::get_if<QByteArray>(&line)) {
            auto answer = decodeAnswer(*whole);
            if (const auto* problem = std::get_if<QString>(&answer)) throw UserError(*problem);
            return std::get<Answer>(answer);
        }
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) throw noAnswer();
    }
}

}  // namespace termora::instance
