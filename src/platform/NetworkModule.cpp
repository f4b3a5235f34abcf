/*
 * Resolves the two network functions from their module once, on the first call to download or
 * isConnected, and forwards each call to them. A module or function that cannot be loaded leaves a
 * null pointer, which download answers with nothing and isConnected with false, and the cause is
 * written on standard error only that one time.
 */
#include "platform/NetworkModule.h"

#include "platform/ProgramModule.h"
#include "platform/StandardError.h"

namespace termora::network {
namespace {

struct Module {
    DownloadFunction download = nullptr;
    ConnectedFunction connected = nullptr;
};

// Loaded at the first use.
const Module& module() {
    static const Module loaded = [] {
        const paths::ProgramModule library =
            paths::loadProgramModule(QStringLiteral(TERMORA_NETWORK_MODULE_FROM_BIN), {kDownloadName, kConnectedName});
        Module found;
        // The indexes follow the order of the names passed to loadProgramModule.
        found.download = reinterpret_cast<DownloadFunction>(library.functions[0]);
        found.connected = reinterpret_cast<ConnectedFunction>(library.functions[1]);
        if (!library.failure.isEmpty()) {
            tellOnStandardError("termora", "the network is out of reach: " + library.failure.toStdString());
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
