/*
 * Serves GNOME Shell's search calls over D-Bus from the current dictionary. Each slot first emits
 * called(). GetInitialResultSet reads the typed terms and looks them up with quickResults, then
 * hands that answer and keysOf to ServerSearch::answer, which produces the reply. GetResultMetas
 * and ActivateResult look the returned identifiers up again in the dictionary current at that
 * later call.
 */
#include "desktopsearch/GnomeSearchProvider.h"

#include "desktopsearch/DesktopRequests.h"
#include "desktopsearch/QuickLookup.h"
#include "desktopsearch/ServerSearch.h"
#include "store/DictionarySource.h"

#include <QDBusMetaType>

namespace termora {
namespace {

// Turns results into the identifier list the shell gets back, one key per result in the same
// order. GetResultMetas and ActivateResult later receive these keys as identifiers.
QStringList keysOf(const std::vector<desktopsearch::QuickResult>& results) {
    QStringList keys;
    for (const auto& result : results) keys << QString::fromStdString(result.key);
    return keys;
}

}  // namespace

GnomeSearchProvider::GnomeSearchProvider(const DictionarySource& source, ServerSearch& servers, QObject* parent)
    : QObject(parent), m_source(source), m_servers(servers) {
    // The a{sv} list that GetResultMetas returns needs its D-Bus type registered before a reply of
    // that type can be marshalled.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    // Emitted before anything else, even when the terms give no text, so that every call restarts
    // the service's idle timer.
    emit called();
    const std::optional<std::string> typed = typedText(terms);
    // No usable text: an empty result list, without asking the dictionary or the servers.
    if (!typed) return {};
    return m_servers.answer(*this, *typed, desktopsearch::quickResults(m_source.current(), m_suggestions, *typed),
                            keysOf);
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    emit called();
    QList<QVariantMap> metas;
    // One dictionary is taken for the whole call, so all identifiers are looked up in the same
    // one.
    const auto dictionary = m_source.current();
    for (const QString& identifier : boundedIdentifiers(identifiers)) {
        const auto result = givenResult(*dictionary, m_servers, identifier);
        // An identifier that givenResult cannot resolve gets no entry, so the list can be shorter
        // than the identifiers asked for.
        if (!result) continue;
        metas.append(QVariantMap{{QStringLiteral("id"), identifier},
                                 {QStringLiteral("name"), QString::fromStdString(result->key)},
                                 {QStringLiteral("description"), QString::fromStdString(result->description)}});
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    emit called();
    openResult(*this, *m_source.current(), m_servers, identifier);
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    emit called();
    openTyped(*this, typedText(terms));
}

}  // namespace termora
