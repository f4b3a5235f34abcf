/*
 * Turns one category member of the extension archive into table rows. The member's lines are
 * sorted ignoring case, then split into extension and description, both read as Windows-1252.
 * readCategory fetches the member and reports failures as UserError.
 */
#include "reference/ExtensionCatalogue.h"

#include "platform/TextFile.h"
#include "platform/UserError.h"
#include "platform/Windows1252.h"
#include "platform/Windows1252Text.h"
#include "reference/ExtensionCategories.h"
#include "reference/ZipModule.h"

#include <QFile>

#include <algorithm>

namespace termora::reference {
namespace {

// Bytes are compared after folding case, so a name sorts before any longer name it begins: DOC
// comes before DOCX.
bool lessIgnoringCase(const QByteArray& a, const QByteArray& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return cp1252::foldCase(static_cast<unsigned char>(x)) < cp1252::foldCase(static_cast<unsigned char>(y));
    });
}

}  // namespace

QList<ExtensionRow> catalogueRows(const QByteArray& memberText) {
    QList<QByteArray> lines = textfile::splitLines(memberText);
    // The sort is stable, so lines that differ only in case keep their order from the member.
    std::stable_sort(lines.begin(), lines.end(), lessIgnoringCase);
    QList<ExtensionRow> rows;
    rows.reserve(lines.size());
    for (const QByteArray& line : lines) {
        // Only the first '=' splits: "abc=one=two" gives "abc" and "one=two", and a line without
        // '=' gets an empty description.
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) rows.append({cp1252::toText(line), QString()});
        else rows.append({cp1252::toText(line.left(equals)), cp1252::toText(line.mid(equals + 1))});
    }
    return rows;
}

QList<ExtensionRow> readCategory(const QString& archivePath, const QString& category) {
    try {
        const std::string member = extractMember(QFile::encodeName(archivePath).toStdString(),
                                                 categoryMemberName(category.toStdString()), kCatalogueMemberLimits);
        return catalogueRows(QByteArray::fromStdString(member));
    } catch (const ZipError& error) {
        throw UserError(QString::fromStdString(error.what()));
    }
}

}  // namespace termora::reference
