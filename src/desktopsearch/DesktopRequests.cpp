/*
 * Holds the request handling that GNOME Shell's and KRunner's interfaces share. Each failure is
 * answered on the D-Bus call with an error reply and is never thrown back to the caller. A
 * UserError from starting Termora is turned into a Failed reply, and a key that neither the
 * dictionary nor the servers know gets an InvalidArgs reply.
 */
#include "desktopsearch/DesktopRequests.h"

#include "desktopsearch/ServerSearch.h"
#include "desktopsearch/TermoraHandOver.h"
#include "platform/UserError.h"
#include "search/LookupTerm.h"

#include <QDBusError>

namespace termora {
namespace {

void openInTermoraFor(const QDBusContext& call, const std::optional<QString>& term) {
    try {
        desktopsearch::openInTermora(term);
    } catch (const UserError& error) {
        // The system's message keeps the program's own line break.
        QString reason = error.text();
        // The two-character break becomes one blank, so the reply reads as a single line.
        reason.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        call.sendErrorReply(QDBusError::Failed,
                            QStringLiteral("Cannot start %1: %2").arg(desktopsearch::termoraProgram(), reason));
    }
}

}  // namespace

std::optional<std::string> typedText(const QStringList& words) {
    // A character takes at most two UTF-16 units, and the words one blank
    // each between them: anything longer is no term.
    const qsizetype bound = 2 * static_cast<qsizetype>(kMaxTermLength);
    // Each word's size plus one counts one more unit than the joined text, which is why the limit
    // is bound + 1. With a bound of 10, the words "abcde" and "fghij" reach 12 and are refused,
    // because their joined text of 11 units is over the bound. The loop stops at the first word
    // that passes the limit, before any joining or conversion.
    qsizetype length = 0;
    for (const QString& word : words) {
        length += word.size() + 1;
        if (length > bound + 1) return std::nullopt;
    }
    return words.join(QLatin1Char(' ')).toStdString();
}

// A list that is already shorter is returned whole.
QStringList boundedIdentifiers(const QStringList& identifiers) { return identifiers.mid(0, kMaxIdentifiers); }

std::optional<desktopsearch::QuickResult> givenResult(const Dictionary& dictionary, const ServerSearch& servers,
                                                      const QString& key) {
    const std::string text = key.toStdString();
    // The dictionary's result is preferred, and the servers are asked only when it has none.
    std::optional<desktopsearch::QuickResult> result = desktopsearch::resultForKey(dictionary, text);
    return result ? result : servers.resultForKey(text);
}

void openResult(const QDBusContext& call, const Dictionary& dictionary, const ServerSearch& servers,
                const QString& key) {
    const auto result = givenResult(dictionary, servers, key);
    if (!result) {
        call.sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No result \"%1\" in the dictionary").arg(key));
        return;
    }
    // Termora is opened with the result's own key rather than the identifier that was passed in.
    openInTermoraFor(call, QString::fromStdString(result->key));
}

void openTyped(const QDBusContext& call, const std::optional<std::string>& typed) {
    // A request that typedText refused, or one whose search text is empty, still opens Termora,
    // but without a term.
    const std::optional<std::string> text = typed ? desktopsearch::searchText(*typed) : std::nullopt;
    openInTermoraFor(call,
                     text && !text->empty() ? std::optional<QString>(QString::fromStdString(*text)) : std::nullopt);
}

}  // namespace termora
