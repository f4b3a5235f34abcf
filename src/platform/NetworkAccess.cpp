// The network module (NetworkModule.h): the download and the connected
// state on the toolkit's network library.

#include "platform/NetworkModule.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <type_traits>

namespace {

bool anyInterfaceUp() {
    for (const QNetworkInterface& device : QNetworkInterface::allInterfaces()) {
        const auto flags = device.flags();
        const bool usable = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
                            !flags.testFlag(QNetworkInterface::IsLoopBack);
        if (usable && !device.addressEntries().isEmpty()) return true;
    }
    return false;
}

}  // namespace

extern "C" Q_DECL_EXPORT bool termora_network_download(const QString& address, int timeLimitMs, QByteArray& body) {
    const QUrl url(address);
    if (!url.isValid() || url.isRelative()) return false;

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const std::unique_ptr<QNetworkReply> reply(network.get(request));

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(timeLimitMs);
    // The window waits for the answer as it would for any blocking call:
    // painted, but deaf to clicks and keys that would start a second check.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool received = reply->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status < 300));
    if (!received) return false;
    body = reply->readAll();
    return true;
}

// The system's reachability report when a backend gives one, otherwise any
// network interface besides loopback that is up and has an address.
extern "C" Q_DECL_EXPORT bool termora_network_connected() {
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        switch (QNetworkInformation::instance()->reachability()) {
            case QNetworkInformation::Reachability::Disconnected: return false;
            case QNetworkInformation::Reachability::Local:
            case QNetworkInformation::Reachability::Site:
            case QNetworkInformation::Reachability::Online: return true;
            case QNetworkInformation::Reachability::Unknown: break;
        }
    }
    return anyInterfaceUp();
}

static_assert(std::is_same_v<decltype(&termora_network_download), termora::network::DownloadFunction>);
static_assert(std::is_same_v<decltype(&termora_network_connected), termora::network::ConnectedFunction>);
