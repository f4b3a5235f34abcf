/*
 * Runs the search provider on the session bus. The constructor builds one dictionary source and
 * one ServerSearch, shared by the GNOME and KRunner objects. It also reports unloadable user
 * lines, watches the user's files, and wires each provider's called() signal to restart a
 * single-shot idle timer. publish must be called next, to export both objects, take the bus name
 * and start the timer. The process quits when the bus disconnects, or shortly after giving the
 * name back at the end of the idle time.
 */
#include "desktopsearch/ProviderService.h"

#include "desktopsearch/generated/ProviderNames.h"
#include "platform/FileDescriptor.h"
#include "platform/UserError.h"
#include "store/AcronymTables.h"

#include <QCoreApplication>
#include <QDBusError>

#include <unistd.h>

namespace termora {
namespace {

// Calls that reached this service before it gave its name back are
// answered in this time.
constexpr std::chrono::milliseconds kLastCalls{500};

}  // namespace

// Members are initialised in declaration order. m_dictionary and m_servers come before m_gnome and
// m_krunner, which are handed references to them.
ProviderService::ProviderService(QDBusConnection connection, std::chrono::milliseconds idleExit, QObject* parent)
    : QObject(parent),
      m_connection(std::move(connection)),
      m_dictionary(DictionaryReader::ofTheUser(data::kAcronymEntries)),
      m_gnome(m_dictionary, m_servers),
      m_krunner(m_dictionary, m_servers) {
    // Reports lines already found unloadable when the dictionary was made here, then again each
    // time badLinesFound is emitted.
    reportUnloadedLines();
    connect(&m_dictionary, &DictionarySource::badLinesFound, this, &ProviderService::reportUnloadedLines);
    m_dictionary.watchUserFiles();
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleExit);
    connect(&m_idle, &QTimer::timeout, this, &ProviderService::endWhenIdle);
    // qOverload picks the argument-free start(), which restarts the timer with its set interval.
    // Any call during the idle time therefore pushes the end back.
    const auto restartIdle = qOverload<>(&QTimer::start);
    connect(&m_gnome, &GnomeSearchProvider::called, &m_idle, restartIdle);
    connect(&m_krunner, &KRunnerProvider::called, &m_idle, restartIdle);
}

void ProviderService::publish() {
    const auto exported = QDBusConnection::ExportAllSlots;
    // Both objects are exported before the name is taken, and either failure throws with the
    // connection's last error message.
    if (!m_connection.registerObject(QLatin1String(desktopsearch::names::kGnomeSearchPath), &m_gnome, exported) ||
        !m_connection.registerObject(QLatin1String(desktopsearch::names::kKRunnerPath), &m_krunner, exported)) {
        throw UserError(
            QStringLiteral("cannot serve the search interfaces: %1").arg(m_connection.lastError().message()));
    }
    if (!m_connection.registerService(QLatin1String(desktopsearch::names::kBusName))) {
        throw UserError(QStringLiteral("cannot take the bus name %1: %2")
                            .arg(QLatin1String(desktopsearch::names::kBusName), m_connection.lastError().message()));
    }
    // libdbus tells of the end of the connection by this local signal.
    m_connection.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                         QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), this,
                         SLOT(busDisconnected()));
    // The idle time is counted from publishing, so a service that gets no call still ends.
    m_idle.start();
}

void ProviderService::busDisconnected() { QCoreApplication::quit(); }

void ProviderService::reportUnloadedLines() {
    for (const std::string& line : describeBadLines(m_dictionary.takeBadLines())) {
        posixio::writeAll(STDERR_FILENO, "termora-search-provider: " + line + "\n");
    }
}

void ProviderService::endWhenIdle() {
    m_connection.unregisterService(QLatin1String(desktopsearch::names::kBusName));
    // Quitting waits kLastCalls after the name is given back, leaving time to answer calls already
    // on their way.
    QTimer::singleShot(kLastCalls, qApp, &QCoreApplication::quit);
}

}  // namespace termora
