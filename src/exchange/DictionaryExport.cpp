/*
 * Exports a dictionary into a folder. checkTarget vets the name and the folder, and contentsOf
 * builds every file's bytes in memory for the chosen format. exportDictionary then hands all files
 * to replaceFiles in one call and afterwards removes stale ones. The builders run before anything
 * is written, so an error thrown while checking entries or compressing leaves the folder as it
 * was.
 */
#include "exchange/DictionaryExport.h"

#include "exchange/DelimitedText.h"
#include "exchange/DictdDatabase.h"
#include "exchange/DictZip.h"
#include "exchange/ExportError.h"
#include "exchange/StardictDictionary.h"
#include "platform/FileDescriptor.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace termora::exchange {
namespace {

// Owner read and write, group and others read: mode 0644.
constexpr mode_t kReadableByAll = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

std::string reasonOf(int code) { return std::strerror(code); }

void checkTarget(const std::string& folder, const std::string& name) {
    // Only a plain file name passes: a "/" or the names "." and ".." would put the files outside
    // the folder or onto a folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        throw ExportError("\"" + name + "\" cannot name a dictionary's files (it must be a file name without \"/\")");
    }
    struct stat info {};
    // stat follows symbolic links, so a link to a directory is accepted as the folder.
    if (::stat(folder.c_str(), &info) != 0)
        throw ExportError("Cannot write into \"" + folder + "\": " + reasonOf(errno));
    // ENOTDIR lends the system's reason text for a path that exists but is not a directory.
    if (!S_ISDIR(info.st_mode)) throw ExportError("Cannot write into \"" + folder + "\": " + reasonOf(ENOTDIR));
}

// Parallel lists: names[i] is the file name for bytes[i].
struct Contents {
    std::vector<std::string> names;
    std::vector<std::string> bytes;
    // Files of an earlier export that would not fit the new ones.
    std::vector<std::string> stale;
    void add(std::string name, std::string text) {
        names.push_back(std::move(name));
        bytes.push_back(std::move(text));
    }
};

Contents contentsOf(ExportFormat format, const EntrySource& entries, const DictionaryDescription& description,
                    const std::string& name) {
    Contents contents;
    switch (format) {
        case ExportFormat::dictd: {
            DictdDatabase database = makeDictdDatabase(entries, description);
            contents.add(name + ".index", std::move(database.index));
            // name + ".dict" is stored as the gzip file name, so gunzip restores NAME.dict beside
            // NAME.index.
            contents.add(name + ".dict.dz", dictZip(database.dict, name + ".dict"));
            break;
        }
        case ExportFormat::stardict: {
            StardictDictionary dictionary = makeStardictDictionary(entries, description);
            contents.add(name + ".ifo", std::move(dictionary.ifo));
            contents.add(name + ".idx", std::move(dictionary.idx));
            contents.add(name + ".dict.dz", dictZip(dictionary.dict, name + ".dict"));
            // With no synonyms no .syn is written, and one left from an earlier export is removed
            // after the new files are in place.
            if (dictionary.synonyms != 0) {
                contents.add(name + ".syn", std::move(dictionary.syn));
            } else {
                // Older synonyms would point into the new word list.
                contents.stale.push_back(name + ".syn");
            }
            break;
        }
        case ExportFormat::tsv: contents.add(name + ".tsv", tsvText(entries)); break;
        case ExportFormat::csv: contents.add(name + ".csv", csvText(entries)); break;
    }
    return contents;
}

}  // namespace

// Names match exactly, letter case included: "TSV" gives nullopt.
std::optional<ExportFormat> exportFormatNamed(std::string_view name) {
    if (name == "dictd") return ExportFormat::dictd;
    if (name == "stardict") return ExportFormat::stardict;
    if (name == "tsv") return ExportFormat::tsv;
    if (name == "csv") return ExportFormat::csv;
    return std::nullopt;
}

std::vector<std::string> exportDictionary(ExportFormat format, const EntrySource& entries,
                                          const DictionaryDescription& description, const std::string& folder,
                                          const std::string& name) {
    checkTarget(folder, name);
    const Contents contents = contentsOf(format, entries, description, name);
    std::vector<std::string> paths;
    std::vector<posixio::NewFile> files;
    for (std::size_t i = 0; i < contents.names.size(); ++i) {
        paths.push_back(folder + "/" + contents.names[i]);
        files.push_back({paths.back(), contents.bytes[i]});
    }
    // All files go in one call so that they are replaced together; on failure the outcome names
    // the file and its errno code.
    const posixio::ReplaceOutcome outcome = posixio::replaceFiles(files, kReadableByAll);
    if (!outcome.ok()) throw ExportError("Cannot write \"" + outcome.path + "\": " + reasonOf(outcome.code));
    // Stale files are removed only after the new files have been written.
    for (const std::string& stale : contents.stale) {
        const std::string path = folder + "/" + stale;
        // ENOENT means no such file was there, which counts as removed; any other error throws,
        // though the new files are already in place.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            throw ExportError("Cannot remove \"" + path + "\": " + reasonOf(errno));
        }
    }
    return paths;
}

}  // namespace termora::exchange
