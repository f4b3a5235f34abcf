#pragma once
// The DICT servers the user lists, one address a line in the file
// dict-servers of the configuration folder; "#" begins a comment. No file,
// no server: nothing is sent anywhere unless the user lists one. A line
// that is no address is skipped and named, so that one mistake does not
// cost the other servers.

#include "dictclient/ServerAddress.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace termora::dictclient {

// More servers than anyone asks at once; each is asked in a thread of its
// own.
inline constexpr std::size_t kMostServers = 16;
// A list far longer than any real one is not read.
inline constexpr std::size_t kLargestServerList = 64 * 1024;

struct ServerList {
    // The servers in the file's order, each once.
    std::vector<ServerAddress> servers;
    // One line for each line skipped: "line 3: ..." (UTF-8, safe to show).
    std::vector<std::string> problems;
};

// The servers of the list's text.
ServerList parseServerList(std::string_view text);

// $XDG_CONFIG_HOME/termora/dict-servers.
std::string serverListPath();

// The list read from the file, its problems beginning with the path: none
// when there is no file; the problem named when it cannot be read (a
// folder, a fifo, too large), never waiting on it.
ServerList readServerList(const std::string& path);

}  // namespace termora::dictclient
