// termora-search-provider: Termora's dictionary in the desktop's search
// (GNOME Shell's overview, KRunner), a service the session bus starts.

#include "base/VersionLine.h"
#include "desktopsearch/ProviderOptions.h"
#include "desktopsearch/ProviderService.h"
#include "platform/FileDescriptor.h"
#include "platform/StandardError.h"
#include "platform/UserError.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace termora;
    posixio::failWritesInsteadOfSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = desktopsearch::parseProviderArguments(args);
    // A bad argument exits with status 2, the same status as a failed write of the help or version
    // text below.
    if (!parsed.options) {
        tellOnStandardError("termora-search-provider", parsed.error + " (see --help)");
        return 2;
    }
    // Help and version are answered before any QCoreApplication or bus connection exists, so they
    // work where no session bus can be reached.
    if (parsed.options->help || parsed.options->version) {
        const std::string text =
            parsed.options->help ? desktopsearch::kProviderUsage : constants::versionLine("termora-search-provider");
        // Status 2 when standard output cannot take the whole text, so that a lost write is not
        // reported as success.
        return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 2;
    }

    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the service has nothing to serve; status 1 marks a failure while
    // running, apart from 2 for bad usage.
    if (!bus.isConnected()) {
        tellOnStandardError("termora-search-provider",
                            "cannot reach the session bus: " + bus.lastError().message().toStdString());
        return 1;
    }
    ProviderService service(bus, parsed.options->idleExit);
    // Only UserError is caught here; its text goes to standard error and the program exits with
    // status 1.
    try {
        service.publish();
    } catch (const UserError& error) {
        tellOnStandardError("termora-search-provider", error.text().toStdString());
        return 1;
    }
    // The event loop serves the desktop's calls until it is quit, and its status becomes the
    // program's.
    return app.exec();
}
