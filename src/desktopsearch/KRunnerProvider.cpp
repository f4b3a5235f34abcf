/*
 * Serves KRunner's runner calls over D-Bus. Match looks the query up with quickResults and lets
 * ServerSearch reply with the results turned into RemoteMatch values; Run opens the chosen key.
 * The streaming operators write and read each struct field by field, in the (sssida{sv}) and (sss)
 * order. The constructor registers both structs and their lists so that Qt can marshal them. Every
 * slot emits called() first, which restarts the service's idle timer.
 */
#include "desktopsearch/KRunnerProvider.h"

#include "desktopsearch/DesktopRequests.h"
#include "desktopsearch/QuickLookup.h"
#include "desktopsearch/ServerSearch.h"
#include "store/DictionarySource.h"

#include <QDBusError>
#include <QDBusMetaType>

namespace termora {

// The field order must match the struct signature, and the reading operator below mirrors it
// exactly.
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

namespace {

// Builds one match per result in result order: the key serves as both id and text, and its place
// feeds relevance. For example, a result at place 2 whose key is not the text typed gets
// kPossibleMatch and relevance 0.9 - 0.2 = 0.7. One whose key is the text typed gets kExactMatch
// and 1.0.
QList<RemoteMatch> matchesOf(const std::vector<desktopsearch::QuickResult>& results) {
    QList<RemoteMatch> matches;
    for (std::size_t place = 0; place < results.size(); ++place) {
        const auto& result = results[place];
        const QString key = QString::fromStdString(result.key);
        matches.append(RemoteMatch{key,
                                   key,
                                   QStringLiteral("termora"),
                                   result.sameKey ? KRunnerProvider::kExactMatch : KRunnerProvider::kPossibleMatch,
                                   desktopsearch::relevance(place, result.sameKey),
                                   {{QStringLiteral("subtext"), QString::fromStdString(result.description)}}});
    }
    return matches;
}

}  // namespace

KRunnerProvider::KRunnerProvider(const DictionarySource& source, ServerSearch& servers, QObject* parent)
    : QObject(parent), m_source(source), m_servers(servers) {
    // Registered in the constructor, so that the reply types of Actions and Match can be
    // marshalled once the object is exported.
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<QList<RemoteMatch>>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<QList<RemoteAction>>();
}

QList<RemoteAction> KRunnerProvider::Actions() {
    emit called();
    // Always an empty list, so the only valid actionId for Run is an empty one.
    return {};
}

QList<RemoteMatch> KRunnerProvider::Match(const QString& query) {
    emit called();
    // The single query is wrapped in a list so that typedText reads it as it reads the GNOME
    // provider's terms.
    const std::optional<std::string> typed = typedText({query});
    if (!typed) return {};
    return m_servers.answer(*this, *typed, desktopsearch::quickResults(m_source.current(), m_suggestions, *typed),
                            matchesOf);
}

void KRunnerProvider::Run(const QString& matchId, const QString& actionId) {
    emit called();
    // Any action id is refused with an InvalidArgs error reply, and the match is then not opened.
    if (!actionId.isEmpty()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No action \"%1\"").arg(actionId));
        return;
    }
    openResult(*this, *m_source.current(), m_servers, matchId);
}

}  // namespace termora
