/*
 * Passes the address and m_timeLimitMs to network::download unchanged.
 */
#include "platform/Downloader.h"

#include "platform/NetworkModule.h"

namespace termora {

std::optional<QByteArray> NetworkDownloader::download(const QString& address) {
    return network::download(address, m_timeLimitMs);
}

}  // namespace termora
