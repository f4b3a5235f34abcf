#include "desktopsearch/ProviderDictionary.h"

#include "cli/OwnEntriesLoading.h"
#include "platform/AppPaths.h"
#include "platform/FileDescriptor.h"
#include "store/AcronymTables.h"

#include <unistd.h>

namespace termora {
namespace {

// Lines of the user's files that cannot be loaded go where the session
// keeps the service's messages.
void tell(const std::string& message) {
    posixio::writeAll(STDERR_FILENO, "termora-search-provider: " + message + "\n");
}

}  // namespace

ProviderDictionary::ProviderDictionary(QObject* parent) : QObject(parent) {
    const auto changed = [this] { m_stale = true; };
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
}

ProviderDictionary::~ProviderDictionary() = default;

desktopsearch::SearchedEntries ProviderDictionary::entries() {
    if (m_stale) {
        // Watched before they are read: a change while reading makes the
        // next call read them again.
        m_stale = false;
        paths::watchUserFiles(m_watcher, paths::userDataDir());
        m_own = cli::loadOwnEntries(tell);
    }
    return {data::kAcronymEntries, m_own.get()};
}

}  // namespace termora
