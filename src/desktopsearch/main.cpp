// termora-search-provider: Termora's dictionary in the desktop's search
// (GNOME Shell's overview, KRunner), a service the session bus starts.

#include "base/VersionLine.h"
#include "desktopsearch/ProviderOptions.h"
#include "desktopsearch/ProviderService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace termora;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = desktopsearch::parseProviderArguments(args);
    if (!parsed.options) {
        std::fprintf(stderr, "termora-search-provider: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help || parsed.options->version) {
        const std::string text =
            parsed.options->help ? desktopsearch::kProviderUsage : constants::versionLine("termora-search-provider");
        return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 2;
    }

    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "termora-search-provider: cannot reach the session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    ProviderService service(bus, parsed.options->idleExit);
    if (QString error; !service.publish(error)) {
        std::fprintf(stderr, "termora-search-provider: %s\n", qPrintable(error));
        return 1;
    }
    return app.exec();
}
