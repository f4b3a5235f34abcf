/*
 * Turns dictionary records into byte lines in the record-line form: whole letter tables for
 * export, or one hand-typed entry. A typed entry's text must convert to Windows-1252, or a
 * UserError naming the text and the target file is thrown.
 */
#include "tools/RecordExport.h"

#include "platform/AppPaths.h"
#include "platform/UserError.h"
#include "platform/Windows1252Text.h"
#include "store/RecordLine.h"

namespace termora::tools {
namespace {

QByteArray bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

std::string storableBytes(const QString& text, const QString& path) {
    const auto converted = cp1252::fromText(text);
    if (!converted) {
        throw UserError(
            QStringLiteral("Cannot write \"%1\" to \"%2\": it holds a character outside the Windows-1252 code page.")
                .arg(text, path));
    }
    return *converted;
}

}  // namespace

QList<QByteArray> recordLinesOfTable(const PackedEntries& entries, QChar letter) {
    QList<QByteArray> lines;
    const char16_t c = letter.toUpper().unicode();
    if (c < u'A' || c > u'Z') return lines;
    const std::size_t table = c - u'A';
    // A table's records are the half-open range from its start to the next table's start: 'b'
    // gives table 1, which covers records tableStarts[1] up to but not including tableStarts[2].
    for (RecordNumber r = entries.tableStarts[table]; r < entries.tableStarts[table + 1]; ++r) {
        lines.append(bytes(formatRecordLine(entries.key(r), entries.expansion(r))));
    }
    return lines;
}

QByteArray typedRecordLine(const QString& key, const QString& expansion) {
    // The path is used only to name the file in the error message.
    const QString path = newEntriesPath();
    return bytes(formatRecordLine(storableBytes(key, path), storableBytes(expansion, path)));
}

QString exportPath() { return paths::homeDir() + QStringLiteral("SA.txt"); }

QString newEntriesPath() { return paths::userDataDir() + QStringLiteral("New.txt"); }

}  // namespace termora::tools
