#pragma once
// Windows-1252 bytes as the toolkit's text, and back: the dictionary, the
// extension catalogue and the list files keep the code page.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace termora::cp1252 {

QString toText(std::string_view bytes);
inline QString toText(const QByteArray& bytes) {
    return toText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// The bytes of a text, or nothing when the code page cannot hold one of its
// characters.
std::optional<std::string> fromText(const QString& text);

// The bytes of a text, with the replacement for each character the code
// page cannot hold.
QByteArray fromTextReplacing(const QString& text, char replacement);

}  // namespace termora::cp1252
