#include "platform/NetworkModule.h"

#include "platform/AppPaths.h"
#include "platform/StandardError.h"

#include <QLibrary>

namespace termora::network {
namespace {

struct Module {
    DownloadFunction download = nullptr;
    ConnectedFunction connected = nullptr;
};

// Loaded once, and kept loaded for the rest of the process.
const Module& module() {
    static const Module loaded = [] {
        QLibrary library(paths::programDir() + QStringLiteral(TERMORA_NETWORK_MODULE_FROM_BIN));
        Module found;
        if (library.load()) {
            found.download = reinterpret_cast<DownloadFunction>(library.resolve(kDownloadName));
            found.connected = reinterpret_cast<ConnectedFunction>(library.resolve(kConnectedName));
        }
        if (found.download == nullptr || found.connected == nullptr) {
            tellOnStandardError("termora", "the network is out of reach: " + library.errorString().toStdString());
        }
        return found;
    }();
    return loaded;
}

}  // namespace

std::optional<QByteArray> download(const QString& address, int timeLimitMs) {
    QByteArray body;
    const DownloadFunction function = module().download;
    if (function == nullptr || !function(address, timeLimitMs, body)) return std::nullopt;
    return body;
}

bool isConnected() {
    const ConnectedFunction function = module().connected;
    return function != nullptr && function();
}

}  // namespace termora::network
