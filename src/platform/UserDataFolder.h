#pragma once
// The user's data, cache and state folders of this program, found from the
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

}  // namespace termora::paths
