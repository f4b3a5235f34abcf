#include "desktopsearch/GnomeSearchProvider.h"

#include "desktopsearch/DesktopRequests.h"
#include "desktopsearch/QuickLookup.h"
#include "store/DictionarySource.h"

#include <QDBusMetaType>

namespace termora {

GnomeSearchProvider::GnomeSearchProvider(const DictionarySource& source, QObject* parent)
    : QObject(parent), m_source(source) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    emit called();
    QStringList keys;
    const std::optional<std::string> typed = typedText(terms);
    if (!typed) return keys;
    for (const auto& result : desktopsearch::quickResults(m_source.current(), m_suggestions, *typed)) {
        keys << QString::fromStdString(result.key);
    }
    return keys;
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    emit called();
    QList<QVariantMap> metas;
    const auto dictionary = m_source.current();
    for (const QString& identifier : boundedIdentifiers(identifiers)) {
        const auto result = desktopsearch::resultForKey(*dictionary, identifier.toStdString());
        if (!result) continue;
        metas.append(QVariantMap{{QStringLiteral("id"), identifier},
                                 {QStringLiteral("name"), QString::fromStdString(result->key)},
                                 {QStringLiteral("description"), QString::fromStdString(result->description)}});
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    emit called();
    openResult(*this, *m_source.current(), identifier);
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    emit called();
    openTyped(*this, typedText(terms));
}

}  // namespace termora
