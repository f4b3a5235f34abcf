#include "exchange/ProgramDictionaryExport.h"

#include "exchange/BuiltInDictionary.h"
#include "exchange/DictionaryEntrySource.h"
#include "exchange/ExportError.h"
#include "store/AcronymTables.h"
#include "store/Dictionary.h"
#include "store/OwnEntries.h"
#include "store/PackedEntries.h"
#include "store/UserFiles.h"

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>

namespace termora::exchange {
namespace {

// Made with the folders above it, as a reader's folder (~/.stardict/dic/x)
// often is not there yet. A file in its place is left alone.
void makeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw ExportError("Cannot make the folder \"" + folder + "\": " + error.message());
}

std::string namesOf(const UserEntries& entries, std::string_view dataFolder) {
    std::string names;
    for (const EntriesOfFile& file : entries.files) {
        std::string_view name = file.file;
        if (name.starts_with(dataFolder)) name.remove_prefix(dataFolder.size());
        names.append(names.empty() ? "" : ", ").append(name);
    }
    return names.empty() ? "none" : names;
}

DictionaryDescription descriptionOf(ExportedSets sets, const UserEntries& entries, std::string_view dataFolder) {
    DictionaryDescription description = builtInDescription();
    const std::string files = "Own entries from the files: " + namesOf(entries, dataFolder) + ".";
    switch (sets) {
        case ExportedSets::builtInOnly: break;
        case ExportedSets::builtInAndUsers:
            if (entries.files.empty()) break;
            description.shortName += ", with own entries";
            description.info += "\n\n" + files;
            break;
        case ExportedSets::usersOnly:
            description.shortName = "Termora: own entries";
            description.info = files;
            break;
    }
    return description;
}

std::string exportName(ExportedSets sets) {
    return sets == ExportedSets::usersOnly ? std::string(kBuiltInName) + "-own" : kBuiltInName;
}

}  // namespace

std::vector<BadLine> exportProgramDictionary(ExportFormat format, ExportedSets sets, const std::string& folder,
                                             const std::string& dataFolder) {
    UserEntries entries = sets == ExportedSets::builtInOnly ? UserEntries{} : userfiles::load(dataFolder);
    // The user's entries alone are joined to no built-in entry: each is
    // exported as its lines give it, even a meaning the built-in entry holds
    // too, so that a team's glossary served from the export lacks none.
    const PackedEntrySet noEntries(std::array<std::span<const TSL>, kLetterBucketCount>{});
    const PackedEntries& builtIn = sets == ExportedSets::usersOnly ? noEntries.entries() : data::kAcronymEntries;
    const Dictionary dictionary(
        builtIn, entries.entries.empty() ? nullptr : std::make_unique<const OwnEntries>(builtIn, entries, dataFolder));
    const DictionaryEntrySource source(dictionary);
    makeFolder(folder);
    exportDictionary(format, source, descriptionOf(sets, entries, dataFolder), folder, exportName(sets));
    return std::move(entries.badLines);
}

}  // namespace termora::exchange
