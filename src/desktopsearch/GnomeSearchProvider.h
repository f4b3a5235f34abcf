#pragma once
// GNOME Shell's search provider interface (org.gnome.Shell.SearchProvider2):
// the overview asks for the keys of the words typed, then for what to show
// of each, and opens the one chosen in Termora.

#include "search/DictionarySuggestions.h"

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace termora {

class DictionarySource;
class ServerSearch;

class GnomeSearchProvider : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    GnomeSearchProvider(const DictionarySource& source, ServerSearch& servers, QObject* parent = nullptr);

signals:
    // Each call, for the service's idle time.
    void called();

public slots:
    // The identifiers (keys) of the results for the words typed; when the
    // dictionary has none, answered later with the servers' keys.
    QStringList GetInitialResultSet(const QStringList& terms);
    // The same for more words typed: searched afresh, which costs no more
    // than narrowing the earlier results and finds the best again.
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    // Title and description of each result asked for, in their order; keys
    // no longer in the dictionary are left out.
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    // Opens Termora with the chosen key looked up.
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    // Opens Termora with the words typed looked up.
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    const DictionarySource& m_source;
    ServerSearch& m_servers;
    // Made at the first term that finds nothing.
    DictionarySuggestions m_suggestions;
};

}  // namespace termora
