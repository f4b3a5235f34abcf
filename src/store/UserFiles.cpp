#include "store/UserFiles.h"

#include "platform/FileDescriptor.h"
#include "store/ByteFields.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

namespace termora::userfiles {
namespace {

std::string systemText(int code) { return std::strerror(code); }

// True when the name is a link that leads nowhere. A file that could not be
// opened for want of it is otherwise one gone since the listing, even when a
// file of the same name has come since (a sync tool writing its temporary
// file again): the watch brings that one to the next reading.
bool isDanglingLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Adds the file's entries, or the one reason it cannot be read. New.txt may
// be missing; among the dictionaries a folder (a link to one, or one the
// listing could not tell from a file) is passed over like the folders listed,
// and so is a file gone since the folder was listed (a temporary file a sync
// tool or an editor renamed into place): what took its place is read.
void readFile(UserEntries& into, const std::string& path, bool isNewTxt) {
    std::string bytes;
    const posixio::ReadOutcome outcome = posixio::readRegularFile(path.c_str(), kFileLimit, bytes);
    if (outcome.ok()) {
        addUserFile(into, path, bytes);
    } else if (outcome.notRegular) {
        into.badLines.push_back({path, 0, "not a regular file"});
    } else if (outcome.code == EFBIG) {
        into.badLines.push_back({path, 0, "larger than " + std::to_string(kFileLimit >> 20) + " MiB"});
    } else if (outcome.code == ENOENT) {
        if (!isNewTxt && isDanglingLink(path))
            into.badLines.push_back({path, 0, "cannot be read: " + systemText(ENOENT)});
    } else if (isNewTxt || outcome.code != EISDIR) {
        into.badLines.push_back({path, 0, "cannot be read: " + systemText(outcome.code)});
    }
}

// The names of the files in the folder, sorted: 0, or the errno of a folder
// that cannot be listed (ENOENT for one that is missing).
int listFileNames(const std::string& folder, std::vector<std::string>& names) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return errno;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name.starts_with('.') || name.ends_with('~') || entry->d_type == DT_DIR) continue;
        names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    return 0;
}

// The path and what a look at the file it leads to finds: 0, or the errno
// of the look. A folder counts by its name alone: what lies in it is not read.
int appendState(FileSurvey& survey, const std::string& path) {
    std::string& bytes = survey.fingerprint;
    bytefields::appendText(bytes, path);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int code = errno;
        bytefields::appendNumber(bytes, static_cast<std::uint64_t>(code));
        return code;
    }
    bytefields::appendNumber(bytes, 0);
    bytefields::appendNumber(bytes, info.st_mode);
    if (S_ISDIR(info.st_mode)) return 0;
    const std::int64_t changed = std::int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    survey.lastChange = std::max(survey.lastChange, changed);
    for (const auto number : {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), std::uint64_t(info.st_size),
                              std::uint64_t(info.st_mtim.tv_sec), std::uint64_t(info.st_mtim.tv_nsec),
                              std::uint64_t(info.st_ctim.tv_sec), std::uint64_t(info.st_ctim.tv_nsec)}) {
        bytefields::appendNumber(bytes, number);
    }
    return 0;
}

}  // namespace

UserEntries load(const std::string& folder) {
    UserEntries loaded;
    readFile(loaded, folder + "New.txt", true);
    const std::string dictionaries = folder + "dictionaries/";
    std::vector<std::string> names;
    if (const int code = listFileNames(dictionaries, names); code != 0 && code != ENOENT) {
        loaded.badLines.push_back({dictionaries, 0, "cannot be read: " + systemText(code)});
    }
    for (const std::string& name : names) readFile(loaded, dictionaries + name, false);
    return loaded;
}

bool FileSurvey::settled() const {
    constexpr std::int64_t kSecond = 1000000000;
    const std::int64_t margin = lastChange % kSecond == 0 ? 2 * kSecond : kSecond / 50;
    return lastChange + margin < takenAt;
}

FileSurvey survey(const std::string& folder) {
    FileSurvey found;
    // The clock the file system stamps changes with.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    found.takenAt = std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
    bytefields::appendText(found.fingerprint, folder);
    const int newTxt = appendState(found, folder + "New.txt");
    const std::string dictionaries = folder + "dictionaries/";
    std::vector<std::string> names;
    const int listing = listFileNames(dictionaries, names);
    bytefields::appendNumber(found.fingerprint, static_cast<std::uint64_t>(listing));
    for (const std::string& name : names) appendState(found, dictionaries + name);
    found.nothing = newTxt == ENOENT && (listing == ENOENT || (listing == 0 && names.empty()));
    return found;
}

std::vector<std::string> pathsToWatch(const std::string& folder, std::size_t mostFiles) {
    const auto isFolder = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    };
    const auto withoutSeparator = [](std::string path) {
        while (path.size() > 1 && path.ends_with('/')) path.pop_back();
        return path;
    };
    std::string nearest = withoutSeparator(folder);
    while (nearest.size() > 1 && !isFolder(nearest)) {
        const std::size_t slash = nearest.rfind('/');
        nearest = slash == 0 || slash == std::string::npos ? std::string("/") : nearest.substr(0, slash);
    }
    std::vector<std::string> paths{nearest};
    const std::string dictionaries = folder + "dictionaries";
    if (isFolder(dictionaries)) {
        paths.push_back(dictionaries);
        std::vector<std::string> names;
        if (listFileNames(dictionaries, names) == 0 && names.size() <= mostFiles) {
            for (const std::string& name : names) paths.push_back(dictionaries + "/" + name);
        }
    }
    const std::string newTxt = folder + "New.txt";
    if (struct stat info{}; ::stat(newTxt.c_str(), &info) == 0) paths.push_back(newTxt);
    return paths;
}

}  // namespace termora::userfiles
