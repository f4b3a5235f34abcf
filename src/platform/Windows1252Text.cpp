/*
 * Provides the same Windows-1252 conversions as Windows1252.h, but to and from the toolkit's
 * QString, a character at a time through toUnicode and fromUnicode.
 */
#include "platform/Windows1252Text.h"

#include "platform/Windows1252.h"

#include <QList>

namespace termora::cp1252 {

QString toText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Every character of the code page lies in the basic plane: one unit each.
    for (const char c : bytes) text += QChar(static_cast<char16_t>(toUnicode(static_cast<unsigned char>(c))));
    return text;
}

std::optional<std::string> fromText(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so a character beyond the basic plane is looked up as one
    // scalar and fails once.
    for (const char32_t c : text.toUcs4()) {
        const auto byte = fromUnicode(c);
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

QByteArray fromTextReplacing(const QString& text, char replacement) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // Each character the code page cannot hold becomes exactly one replacement byte.
    for (const char32_t c : text.toUcs4()) bytes += static_cast<char>(fromUnicode(c).value_or(replacement));
    return bytes;
}

}  // namespace termora::cp1252
