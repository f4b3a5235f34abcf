/*
 * Finds the web browsers registered through desktop entries by walking each data directory's
 * applications folder, subfolders included, in sorted path order. Each path becomes a desktop file
 * id, and an id already seen in an earlier directory is skipped, so the order of m_dataDirs
 * decides which copy wins. An unseen file is read within a size bound and parsed by
 * parseDesktopEntry for its [Desktop Entry] group. It is kept when it is a visible Application in
 * the WebBrowser category, with its Exec line passed through stripFieldCodes.
 */
#include "platform/BrowserCatalog.h"

#include "platform/TextFile.h"
#include "platform/UserError.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace termora {
namespace {

// The escapes of a desktop entry's string values: \s \n \t \r \\.
QString unescapeValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        // The index moves past the escaped character, so "a\sb" gives "a b".
        switch (value[++i].unicode()) {
            case 's': out += QLatin1Char(' '); break;
            case 'n': out += QLatin1Char('\n'); break;
            case 't': out += QLatin1Char('\t'); break;
            case 'r': out += QLatin1Char('\r'); break;
            case '\\': out += QLatin1Char('\\'); break;
            // An unknown escape keeps both characters, so "\x" stays "\x".
            default:
                out += c;
                out += value[i];
                break;
        }
    }
    return out;
}

// The letters that stripFieldCodes drops after a percent sign; any other letter keeps its code.
bool isFieldCode(QChar c) { return QStringLiteral("fFuUdDnNickvm").contains(c); }

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The desktop file id of a file below an applications directory.
QString desktopFileId(const QString& applicationsDir, const QString& filePath) {
    // For example, kde/foo.desktop below the applications directory gives the id
    // "kde-foo.desktop".
    return QDir(applicationsDir).relativeFilePath(filePath).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QStringList applicationFiles(const QString& applicationsDir) {
    QStringList files;
    QDirIterator it(applicationsDir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(it.next());
    // Sorting makes the order within one directory fixed, and with it which of two files of one id
    // is met first.
    std::sort(files.begin(), files.end());
    return files;
}

// The entry's bytes, or nothing when it cannot be read: an entry that is no
// regular file or far too long for a desktop entry is skipped like a
// missing one.
std::optional<QByteArray> readDesktopEntry(const QString& path) {
    // The size bound is 1 MiB.
    constexpr qint64 kDesktopEntryLimit = 1024 * 1024;
    try {
        // A UserError from the load counts as unreadable; any other exception passes on to the
        // caller.
        return textfile::load(path, kDesktopEntryLimit);
    } catch (const UserError&) {
        return std::nullopt;
    }
}

}  // namespace

DesktopEntry parseDesktopEntry(const QByteArray& bytes) {
    DesktopEntry entry;
    bool inMainGroup = false;
    for (const QByteArray& rawLine : bytes.split('\n')) {
        // Trimming also drops the CR of a CR LF line end.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A later group ends the main group, and a second [Desktop Entry] header opens it
            // again.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inMainGroup || equals < 0) continue;
        // A key keeps any locale suffix, so "Exec[de]" matches none of the keys below, and a
        // repeated key overwrites the earlier value.
        const QString key = line.left(equals).trimmed();
        const QString value = unescapeValue(line.mid(equals + 1).trimmed());
        if (key == QLatin1String("Type")) entry.type = value;
        else if (key == QLatin1String("Categories"))
            entry.categories = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        else if (key == QLatin1String("Exec")) entry.exec = value;
        else if (key == QLatin1String("Hidden")) entry.hidden = value == QLatin1String("true");
    }
    return entry;
}

QString stripFieldCodes(const QString& exec) {
    QString out;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // A percent sign at the end has no code after it and is kept.
        if (c != QLatin1Char('%') || i + 1 == exec.size()) {
            out += c;
            continue;
        }
        const QChar code = exec[++i];
        if (code == QLatin1Char('%')) {
            out += code;
        } else if (isFieldCode(code)) {
            const bool ownArgument =
                (out.isEmpty() || isBlank(out.back())) && (i + 1 == exec.size() || isBlank(exec[i + 1]));
            if (ownArgument) {
                while (!out.isEmpty() && isBlank(out.back())) out.chop(1);
            }
        } else {
            // An unknown code such as "%z" is kept with its percent sign.
            out += c;
            out += code;
        }
    }
    // The trimming removes the blanks a leading code leaves, so "%U app" gives "app".
    return out.trimmed();
}

BrowserCatalog::BrowserCatalog() : m_dataDirs(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {}

QList<RegisteredBrowser> BrowserCatalog::browsers() const {
    QList<RegisteredBrowser> found;
    QSet<QString> seen;
    for (const QString& dataDir : m_dataDirs) {
        const QString applicationsDir = QDir(dataDir).filePath(QStringLiteral("applications"));
        for (const QString& path : applicationFiles(applicationsDir)) {
            const QString id = desktopFileId(applicationsDir, path);
            if (seen.contains(id)) continue;
            // The id counts as seen before the file is read, so an unreadable entry still hides a
            // later directory's entry with the same id.
            seen.insert(id);
            const auto bytes = readDesktopEntry(path);
            if (!bytes) continue;
            const DesktopEntry entry = parseDesktopEntry(*bytes);
            const bool browser = entry.type == QLatin1String("Application") && !entry.hidden &&
                                 entry.categories.contains(QLatin1String("WebBrowser"));
            if (browser) found.append({id, stripFieldCodes(entry.exec)});
        }
    }
    return found;
}

}  // namespace termora
