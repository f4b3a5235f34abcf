#include "app/LookupServer.h"

#include "app/SingleInstance.h"

#include <QTimer>

#include <cerrno>
#include <sys/socket.h>

namespace termora::instance {

// One later start's connection: closed when it is deleted.
class LookupServer::Connection : public QObject {
public:
    Connection(int descriptor, QObject* parent)
        : QObject(parent), socket(descriptor), readable(descriptor, QSocketNotifier::Read, this) {}
    posixio::FileDescriptor socket;
    QSocketNotifier readable;
    // Only a request's worth is ever held in memory (receive).
    QByteArray received;
};

LookupServer::LookupServer(std::unique_ptr<posixio::FileDescriptor> listener, Answerer answerer, QObject* parent)
    : QObject(parent),
      m_listener(std::move(listener)),
      m_incoming(m_listener->get(), QSocketNotifier::Read),
      m_answerer(std::move(answerer)) {
    connect(&m_incoming, &QSocketNotifier::activated, this, &LookupServer::accept);
}

LookupServer::~LookupServer() = default;

void LookupServer::accept() {
    for (;;) {
        const int socket = ::accept4(m_listener->get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // none left (EAGAIN), or none to be had now
        }
        auto* connection = new Connection(socket, this);
        if (!peerIsThisUser(socket)) {
            delete connection;
            continue;
        }
        QTimer::singleShot(kRequestTimeLimitMs, connection, &QObject::deleteLater);
        connect(&connection->readable, &QSocketNotifier::activated, this, [this, connection] { read(connection); });
        read(connection);
    }
}

void LookupServer::read(Connection* connection) {
    const bool open = receive(connection->socket.get(), connection->received);
    const auto line = takeMessageLine(connection->received);
    if (std::holds_alternative<std::monostate>(line)) {
        if (!open) {
            connection->readable.setEnabled(false);
            connection->deleteLater();
        }
        return;
    }
    // One request per connection: what follows it is not read.
    connection->readable.setEnabled(false);
    Answer answer;
    if (const auto* refused = std::get_if<QString>(&line)) {
        answer = Answer{false, *refused, std::nullopt};
    } else {
        const auto request = decodeRequest(std::get<QByteArray>(line));
        if (const auto* problem = std::get_if<QString>(&request)) {
            answer = Answer{false, *problem, std::nullopt};
        } else if (hasExpired(std::get<Request>(request))) {
            answer = Answer{false, QStringLiteral("the request came after its sender stopped waiting"), std::nullopt};
        } else {
            answer = m_answerer(std::get<Request>(request));
        }
    }
    // An answer is a short line, which the socket's buffer takes at once; a
    // sender that has gone misses it.
    const QByteArray bytes = encodeAnswer(answer);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put =
            ::send(connection->socket.get(), bytes.constData() + done, std::size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        done += put;
    }
    connection->deleteLater();
}

}  // namespace termora::instance
