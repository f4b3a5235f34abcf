#pragma once
// The download and the connected state need the toolkit's network library,
// which brings the Kerberos and proxy libraries with it (about 1.2 MB of
// resident memory): they live in a module of their own (termora-network.so,
// in lib/termora/ beside the bin/ folder of the running program, as
// installed; the build tree keeps the same layout), loaded the first time
// one of them is asked for, so that a start maps none of it.

#include <QByteArray>
#include <QString>

#include <optional>

namespace termora::network {

// The functions the module exports, under these names.
using DownloadFunction = bool (*)(const QString& address, int timeLimitMs, QByteArray& body);
using ConnectedFunction = bool (*)();
inline constexpr char kDownloadName[] = "termora_network_download";
inline constexpr char kConnectedName[] = "termora_network_connected";

// The body of a complete, successful answer (Downloader.h), through the
// module; nothing on every failure, a module that cannot be loaded included
// (said once on standard error, with its path and the cause).
std::optional<QByteArray> download(const QString& address, int timeLimitMs);

// Whether the machine has a network connection (ConnectionState.h), through
// the module; false when it cannot be loaded.
bool isConnected();

}  // namespace termora::network
