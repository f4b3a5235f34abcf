#pragma once
// KRunner's interface for runners over D-Bus (org.kde.krunner1): a match
// for each key of the text typed, and the one chosen opened in Termora.

#include "search/DictionarySuggestions.h"

#include <QDBusArgument>
#include <QDBusContext>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace termora {

class DictionarySource;
class ServerSearch;

// One match, (sssida{sv}): identifier, text, icon name, kind of match,
// relevance and further properties ("subtext", the line below the text).
struct RemoteMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// An action offered beside a match, (sss): identifier, text, icon name.
struct RemoteAction {
    QString id;
    QString text;
    QString iconName;
};

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

class KRunnerProvider : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    // KRunner's kinds of match (Plasma::QueryMatch::Type).
    static constexpr int kPossibleMatch = 30;
    static constexpr int kExactMatch = 100;

    KRunnerProvider(const DictionarySource& source, ServerSearch& servers, QObject* parent = nullptr);

signals:
    // Each call, for the service's idle time.
    void called();

public slots:
    // No actions beside the matches: running one opens it in Termora.
    QList<RemoteAction> Actions();
    // The matches for the text typed, the key typed as an exact match; when
    // the dictionary has none, answered later with the servers' keys.
    QList<RemoteMatch> Match(const QString& query);
    // Opens Termora with the match's key looked up.
    void Run(const QString& matchId, const QString& actionId);

private:
    const DictionarySource& m_source;
    ServerSearch& m_servers;
    // Made at the first term that finds nothing.
    DictionarySuggestions m_suggestions;
};

}  // namespace termora

Q_DECLARE_METATYPE(termora::RemoteMatch)
Q_DECLARE_METATYPE(termora::RemoteAction)
