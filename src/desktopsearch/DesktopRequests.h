#pragma once
// What GNOME Shell's and KRunner's interfaces share: the words of a request
// made one text, with a bound on what a request may hold, and opening a
// result or the text typed in Termora, answered with a D-Bus error when
// that cannot be done.

#include "desktopsearch/QuickLookup.h"

#include <QDBusContext>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace termora {

class Dictionary;
class ServerSearch;

// Identifiers beyond this many in one request are not answered: the
// desktop asks for the few it shows.
inline constexpr qsizetype kMaxIdentifiers = 100;

// The words typed as one UTF-8 text (joined by blanks), or nothing when
// they hold far more than the window's search box takes: such a request
// is not converted, let alone searched.
std::optional<std::string> typedText(const QStringList& words);

// The first kMaxIdentifiers identifiers.
QStringList boundedIdentifiers(const QStringList& identifiers);

// The result given for a key: the dictionary's, else one the servers gave
// lately.
std::optional<desktopsearch::QuickResult> givenResult(const Dictionary& dictionary, const ServerSearch& servers,
                                                      const QString& key);

// Opens Termora with the result's key looked up (the window asks the
// servers itself); a key given by neither the dictionary nor the servers
// is refused with InvalidArgs, a Termora that cannot be started with Failed.
void openResult(const QDBusContext& call, const Dictionary& dictionary, const ServerSearch& servers,
                const QString& key);

// Opens Termora with the text typed looked up, or only brings it to the
// front when the text is no term the window takes.
void openTyped(const QDBusContext& call, const std::optional<std::string>& typed);

}  // namespace termora
