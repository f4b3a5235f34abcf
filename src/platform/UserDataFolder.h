#pragma once
// The user's data, cache, state and configuration folders of this program, found from the
// environment alone (plain C++, so that termora-lookup finds them without Qt).

#include <string>

namespace termora::paths {

// $XDG_DATA_HOME/termora/, or ~/.local/share/termora/ when that variable is
// unset, empty or not an absolute path; with a trailing separator.
std::string userDataFolder();

// $XDG_CACHE_HOME/termora/, or ~/.cache/termora/ by the same rule.
std::string userCacheFolder();

// $XDG_STATE_HOME/termora/, or ~/.local/state/termora/ by the same rule.
std::string userStateFolder();

// $XDG_CONFIG_HOME/termora/, or ~/.config/termora/ by the same rule.
std::string userConfigFolder();

}  // namespace termora::paths
