/*
 * Turns the bytes of a grid file into rows of fields and writes lines back out as bytes. Reading
 * first decodes the whole file, picking UTF-16 when it starts with a byte-order mark and
 * Windows-1252 otherwise. It then cuts the text into lines and each line into tab-separated fields
 * with the CSV reader. Last, each "|" in a field becomes a line break. The two encoders end every
 * line with CR LF, and only the UTF-16 one writes a byte-order mark.
 */
#include "support/GridText.h"

#include "platform/CsvRecords.h"
#include "platform/TextFile.h"
#include "platform/Windows1252Text.h"

#include <QStringDecoder>

namespace termora::support {
namespace {

QString decode(const QByteArray& bytes) {
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    const bool bigEndian = bytes.startsWith("\xFE\xFF");
    if (littleEndian || bigEndian) {
        QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        // The two mark bytes are dropped before decoding so the mark does not become a character
        // at the start of the first row.
        return decoder.decode(bytes.mid(2));
    }
    // Without a mark the bytes are taken as Windows-1252 even when they are UTF-8, so a UTF-8
    // file's accented letters come out as pairs of other characters.
    return cp1252::toText(bytes);
}

// The fields of one line, cut at tabs; a line whose quotes do not close
// as they should is cut at every tab, its quotes kept.
QStringList splitFields(const QString& line) {
    // The reader works on a mutable span of bytes, so the line is copied into its own UTF-8 buffer
    // first.
    QByteArray bytes = line.toUtf8();
    QStringList fields;
    csv::Record record;
    csv::Reader reader(std::span<char>(bytes.data(), std::size_t(bytes.size())), '\t');
    // When the reader yields no record the line still gives a row of one empty field, so every
    // line stays one row.
    if (!reader.next(record)) return {QString()};
    if (!record.problem.empty()) return line.split(QLatin1Char('\t'));
    for (const std::span<char> field : record.fields) {
        fields.append(QString::fromUtf8(field.data(), qsizetype(field.size())));
    }
    return fields;
}

}  // namespace

QByteArray encodeUtf16Lines(const QStringList& lines) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines) {
        for (const QChar c : line + QStringLiteral("\r\n")) {
            // Each UTF-16 code unit is written low byte first to match the FF FE mark; a character
            // outside the basic plane goes out as its two surrogate units.
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
    }
    return bytes;
}

QByteArray encodeCp1252Lines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes.append(cp1252::fromTextReplacing(line, '?')).append("\r\n");
    }
    return bytes;
}

GridRows parseGridText(const QByteArray& bytes) {
    GridRows rows;
    for (const QString& line : textfile::splitLines(decode(bytes))) {
        QStringList fields = splitFields(line);
        // The "|" is replaced only after the fields are cut, so it can never split a field or end
        // a row.
        for (QString& f : fields) f.replace(QLatin1Char('|'), QLatin1Char('\n'));
        rows.append(fields);
    }
    return rows;
}

QString field(const QStringList& row, int index) { return index < row.size() ? row[index] : QString(); }

}  // namespace termora::support
