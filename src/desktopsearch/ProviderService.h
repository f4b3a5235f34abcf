#pragma once
// termora-search-provider's service on the session bus: GNOME Shell's and
// KRunner's interfaces over one dictionary, under the bus name that the
// D-Bus service file, the GNOME Shell search provider file and the KRunner
// plugin file name. It ends after a while without calls, or when the bus
// goes away; the bus starts it again for the next search.

#include "desktopsearch/GnomeSearchProvider.h"
#include "desktopsearch/KRunnerProvider.h"
#include "desktopsearch/ServerSearch.h"
#include "store/DictionarySource.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace termora {

class ProviderService : public QObject {
    Q_OBJECT

public:
    ProviderService(QDBusConnection connection, std::chrono::milliseconds idleExit, QObject* parent = nullptr);

    // Serves both interfaces and takes the bus name. Throws UserError with
    // the reason when that fails (another one holds the name).
    void publish();

private slots:
    // The bus went away (the session ended): nobody can call any more.
    void busDisconnected();
    // Names the lines of the user's files that cannot be loaded where the
    // session keeps the service's messages.
    void reportUnloadedLines();

private:
    // After the idle time: gives the name back first, so that a search that
    // comes now starts a new service, then ends once the calls already on
    // their way are answered.
    void endWhenIdle();

    QDBusConnection m_connection;
    // The built-in entries and the user's, read again when the user's files
    // change, so that an entry added in the window is found by the next
    // search without waiting for the service to end.
    DictionarySource m_dictionary;
    // The user's DICT servers, asked when the dictionary has no key; made
    // before the interfaces and ended after them.
    ServerSearch m_servers;
    GnomeSearchProvider m_gnome;
    KRunnerProvider m_krunner;
    QTimer m_idle;
};

}  // namespace termora
