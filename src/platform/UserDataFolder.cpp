#include "platform/UserDataFolder.h"

#include <cstdlib>

namespace termora::paths {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string withSeparator(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

// The folder an XDG variable names, or the default under the home folder.
// A relative folder would depend on where the program was started.
std::string xdgFolder(const char* name, const char* inHome) {
    std::string folder = variable(name);
    if (!folder.starts_with('/')) folder = withSeparator(variable("HOME")) + inHome;
    return withSeparator(folder) + "termora/";
}

}  // namespace

std::string userDataFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string userCacheFolder() { return xdgFolder("XDG_CACHE_HOME", ".cache"); }

std::string userStateFolder() { return xdgFolder("XDG_STATE_HOME", ".local/state"); }

std::string userConfigFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

}  // namespace termora::paths
