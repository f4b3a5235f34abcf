#pragma once
// The running Termora's end of the hand-over: takes one request per
// connection from later starts of the same user, has it answered, and sends
// the answer back. A request that is too long, malformed or slow to arrive
// ends its connection; the window is never kept waiting.

#include "app/InstanceProtocol.h"
#include "platform/FileDescriptor.h"

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace termora::instance {

class LookupServer : public QObject {
    Q_OBJECT
public:
    using Answerer = std::function<Answer(const Request&)>;

    // The socket listens already (listenAt); the answerer carries out each request.
    LookupServer(std::unique_ptr<posixio::FileDescriptor> listener, Answerer answerer, QObject* parent = nullptr);
    ~LookupServer() override;

    // How long a connection may take to deliver its request.
    static constexpr int kRequestTimeLimitMs = 2000;

private:
    class Connection;

    // Later starts connected: each connection is taken if it runs as this
    // user, with a time limit for its request.
    void accept();
    // Bytes arrived on a connection: once its request line is whole, the
    // request is answered and the connection ends.
    void read(Connection* connection);

    std::unique_ptr<posixio::FileDescriptor> m_listener;
    QSocketNotifier m_incoming;
    Answerer m_answerer;
};

}  // namespace termora::instance
