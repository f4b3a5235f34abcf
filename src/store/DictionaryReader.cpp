/*
 * Turns the built-in entries, and the user's files when a data folder is given, into a shared
 * dictionary with its bad lines, its fingerprint and whether it is settled. Whether the data
 * folder is set decides each method: without it nothing is read or watched, and nothing counts as
 * changed.
 */
#include "store/DictionaryReader.h"

#include "platform/UserDataFolder.h"
#include "store/UserEntriesCache.h"
#include "store/UserFiles.h"

#include <utility>

namespace termora {

DictionaryReader::DictionaryReader(const PackedEntries& builtIn) : m_builtIn(&builtIn) {}

DictionaryReader::DictionaryReader(const PackedEntries& builtIn, std::string dataFolder, std::string cacheFolder)
    : m_builtIn(&builtIn), m_dataFolder(std::move(dataFolder)), m_cacheFolder(std::move(cacheFolder)) {}

DictionaryReader DictionaryReader::ofTheUser(const PackedEntries& builtIn) {
    return DictionaryReader(builtIn, paths::userDataFolder(), paths::userCacheFolder());
}

DictionaryReading DictionaryReader::read(usercache::Reading reading) const {
    // No folder, no files: a dictionary of the built-in entries alone, with no bad lines, counted
    // as settled.
    if (!m_dataFolder) return {std::make_shared<const Dictionary>(*m_builtIn), {}, {}, true};
    usercache::LoadedEntries loaded = usercache::load(*m_builtIn, *m_dataFolder, m_cacheFolder, reading);
    return {std::make_shared<const Dictionary>(*m_builtIn, std::move(loaded.own)), std::move(loaded.badLines),
            std::move(loaded.fingerprint), loaded.settled};
}

bool DictionaryReader::changedSince(const DictionaryReading& reading) const {
    if (!m_dataFolder) return false;
    // A reading that is not settled counts as changed without a look at the files; otherwise the
    // folder is surveyed again and its fingerprint compared.
    return !reading.settled || userfiles::survey(*m_dataFolder).fingerprint != reading.fingerprint;
}

std::vector<std::string> DictionaryReader::pathsToWatch() const {
    return m_dataFolder ? userfiles::pathsToWatch(*m_dataFolder) : std::vector<std::string>{};
}

}  // namespace termora
