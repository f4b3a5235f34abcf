/*
 * Reads and changes the favourites file at the moment of each call. bytesOf tells apart three
 * cases: text that can be read, a missing file read as empty text, and a failure with its reason.
 * currentBytes turns a failure into a UserError before anything is written, so keep and remove
 * refuse instead of overwriting a file they could not read. holds answers false for such a file
 * rather than throwing.
 */
#include "views/FavouritesFile.h"

#include "platform/FileDescriptor.h"
#include "platform/TextFile.h"
#include "platform/UserDataFolder.h"
#include "platform/UserError.h"
#include "store/UserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace termora::favourites {
namespace {

// The file's bytes, or nothing when it does not exist; the reason when it
// cannot be read.
std::optional<std::string> bytesOf(const QString& path, QString& problem) {
    std::string bytes;
    const posixio::ReadOutcome outcome =
        posixio::readRegularFile(QFile::encodeName(path).constData(), userfiles::kFileLimit, bytes);
    // A missing file reads as empty text, so the first keep creates the file from nothing.
    if (outcome.ok()) {
        // The loader reads no file with a zero byte; what is in it stays.
        if (bytes.find('\0') == std::string::npos) return bytes;
        // This reason reaches the user through the UserError that currentBytes throws.
        problem = QStringLiteral("It is not a text file (it holds zero bytes).");
    } else if (outcome.code == ENOENT) {
        return std::string();
    } else if (outcome.notRegular) {
        problem = textfile::notRegularFileReason();
    } else {
        problem = QString::fromLocal8Bit(std::strerror(outcome.code));
    }
    return std::nullopt;
}

std::string currentBytes(const QString& path) {
    QString problem;
    std::optional<std::string> bytes = bytesOf(path, problem);
    if (!bytes) throw UserError(cannotOpenFileMessage(path, problem));
    return std::move(*bytes);
}

void write(const QString& path, const std::string& bytes) {
    // mkpath makes every missing folder on the path and also succeeds when the folder already
    // exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        throw UserError(cannotCreateFileMessage(path, QStringLiteral("Its folder cannot be made.")));
    }
    textfile::save(path, QByteArray::fromStdString(bytes));
}

}  // namespace

QString userFilePath() { return QString::fromStdString(filePath(paths::userDataFolder())); }

std::vector<Favourite> read(const QString& path) { return parse(currentBytes(path)); }

bool holds(const QString& path, std::string_view key) {
    QString problem;
    std::optional<std::string> bytes = bytesOf(path, problem);
    // holds never throws: an unreadable file gives false.
    return bytes && isKept(std::move(*bytes), key);
}

void keep(const QString& path, const Favourite& favourite) {
    write(path, withFavourite(currentBytes(path), favourite));
}

void remove(const QString& path, std::string_view key) {
    const std::string bytes = currentBytes(path);
    // The file is written only when the key is kept, so removing an absent key leaves it untouched
    // rather than rewritten.
    if (isKept(bytes, key)) write(path, withoutFavourite(bytes, key));
}

}  // namespace termora::favourites
