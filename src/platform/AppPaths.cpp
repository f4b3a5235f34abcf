#include "platform/AppPaths.h"

#include "platform/PrivateFolder.h"
#include "platform/UserDataFolder.h"
#include "platform/UserError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace termora::paths {
namespace {

QString withSeparator(QString dir) {
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

// A folder others cannot put things into: the runtime folder the session
// gives the user.
bool isOwnClosedFolder(const QString& path) {
    struct stat info {};
    return QDir::isAbsolutePath(path) && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString privateFolderPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isOwnClosedFolder(runtime)) return QDir(runtime).filePath(QStringLiteral("termora"));
    // Not the shared temporary folder ($TMPDIR, /tmp): another user could
    // make or move a folder of that name there first.
    return QFile::decodeName(QByteArray::fromStdString(userCacheFolder())) + QStringLiteral("temporary");
}

std::optional<QString> privateFolderProblem(const QString& folder) {
    const auto problem = posixio::privateFolderProblem(QFile::encodeName(folder).toStdString());
    return problem ? std::optional<QString>(QString::fromLocal8Bit(*problem)) : std::nullopt;
}

}  // namespace

QString programDir() { return withSeparator(QCoreApplication::applicationDirPath()); }

QString dataDirOf(const QString& programDir) {
    // The installed layout puts the data in share/termora beside bin/.
    const QString installed = QDir::cleanPath(programDir + QLatin1String(TERMORA_DATA_FROM_BIN));
    return QFileInfo(installed).isDir() ? withSeparator(installed) : withSeparator(programDir);
}

QString dataDir() { return dataDirOf(programDir()); }

QString userConfigDir() {
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) +
           QStringLiteral("Velmont/");
}

QString userDataDir() {
    // One rule with termora-lookup, which finds the folder without Qt.
    return QFile::decodeName(QByteArray::fromStdString(userDataFolder()));
}

void makeFolderFor(const QString& filePath) { QDir().mkpath(QFileInfo(filePath).absolutePath()); }

QString tempFile(const QString& name) {
    const QString folder = privateFolderPath();
    const QString path = withSeparator(folder) + name;
    if (const auto problem = privateFolderProblem(folder)) throw UserError(cannotCreateFileMessage(path, *problem));
    return path;
}

QString homeDir() { return withSeparator(QDir::homePath()); }

}  // namespace termora::paths
