#include "platform/TextFile.h"

#include "platform/FileDescriptor.h"
#include "platform/UserError.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace termora::textfile {
namespace {

// The messages quote the system's text for the failing call, as the
// platform does.
QString systemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Why a path cannot be read or replaced as a regular file, or nothing when
// it can (or does not exist).
std::optional<QString> notRegularReason(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return systemReason(EISDIR);
    return notRegularFileReason();
}

void writeThenReplace(const QString& path, const QByteArray& bytes, bool followLink) {
    const auto fail = [&](const QString& reason) { return UserError(cannotCreateFileMessage(path, reason)); };
    const QByteArray name = QFile::encodeName(path);
    // What is not a regular file is not replaced; a link is followed to the
    // file it names, or else removed first, so that it cannot redirect the
    // write (the private folder it stands in is this user's alone).
    struct stat old {};
    if ((followLink ? ::stat(name.constData(), &old) : ::lstat(name.constData(), &old)) == 0) {
        if (!followLink && S_ISLNK(old.st_mode)) {
            if (::unlink(name.constData()) != 0) throw fail(systemReason(errno));
        } else if (const auto reason = notRegularReason(old)) {
            throw fail(*reason);
        }
    }
    // The new file has no name until it is complete and renamed over the
    // old one, and it keeps the old one's permissions.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw fail(file.errorString());
    // A write cut short (a full disk, the file size limit) reports no error
    // by itself: the rest is written again until the failure shows.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            throw fail(reason);
        }
        written += count;
    }
    if (!file.commit()) throw fail(file.errorString());
}

}  // namespace

template <typename Text>
QList<Text> splitLines(const Text& text) {
    QList<Text> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

template QList<QByteArray> splitLines(const QByteArray&);
template QList<QString> splitLines(const QString&);

QByteArray joinLinesCrLf(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& line : lines) out.append(line).append("\r\n");
    return out;
}

QString notRegularFileReason() { return QStringLiteral("Not a regular file"); }

QByteArray load(const QString& path, qint64 maxBytes) {
    std::string bytes;
    const std::size_t bound = std::size_t(std::max<qint64>(maxBytes, 0));
    const posixio::ReadOutcome outcome = posixio::readRegularFile(QFile::encodeName(path).constData(), bound, bytes);
    if (outcome.notRegular) throw UserError(cannotOpenFileMessage(path, notRegularFileReason()));
    if (outcome.code != 0) throw UserError(cannotOpenFileMessage(path, systemReason(outcome.code)));
    return QByteArray::fromStdString(bytes);
}

void save(const QString& path, const QByteArray& bytes) { writeThenReplace(path, bytes, true); }

void saveReplacing(const QString& path, const QByteArray& bytes) { writeThenReplace(path, bytes, false); }

}  // namespace termora::textfile
