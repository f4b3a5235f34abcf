/*
 * Reads the user's list of DICT servers. readServerList reads the file within a size limit, turns
 * a read failure into a single problem, and otherwise hands the text to parseServerList before
 * putting the path in front of every problem. parseServerList takes the text line by line, cutting
 * comments and a carriage return, and keeps each address unless it is a duplicate or the list is
 * full.
 */
#include "dictclient/ServerList.h"

#include "dictclient/DictProtocol.h"
#include "platform/FileDescriptor.h"
#include "platform/UserDataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace termora::dictclient {

ServerList parseServerList(std::string_view text) {
    ServerList list;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Counted before any line is skipped, so numbers match the file's, blank and comment lines
        // included.
        ++lineNumber;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // "#" begins a comment anywhere on the line, so an address cannot hold one.
        line = line.substr(0, line.find('#'));
        // Files with "\r\n" line ends read the same as those with "\n".
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        const std::string named = "line " + std::to_string(lineNumber) + ": ";
        const ParsedAddress parsed = parseServerAddress(line);
        if (!parsed.address) {
            // The problem may quote text from the file, so it goes through shownText.
            list.problems.push_back(named + shownText(parsed.problem));
        } else if (std::find(list.servers.begin(), list.servers.end(), *parsed.address) != list.servers.end()) {
            list.problems.push_back(named + parsed.address->text() + " is listed already");
        } else if (list.servers.size() == kMostServers) {
            list.problems.push_back(named + "more than " + std::to_string(kMostServers) + " servers");
        } else {
            list.servers.push_back(*parsed.address);
        }
    }
    return list;
}

std::string serverListPath() { return paths::userConfigFolder() + "dict-servers"; }

ServerList readServerList(const std::string& path) {
    std::string text;
    const posixio::ReadOutcome outcome = posixio::readRegularFile(path.c_str(), kLargestServerList, text);
    // No file: no servers and no problem.
    if (outcome.code == ENOENT) return {};
    if (outcome.notRegular) return {{}, {"cannot read " + shownText(path) + ": not a regular file"}};
    if (outcome.code == EFBIG) {
        return {
            {},
            {"cannot read " + shownText(path) + ": larger than " + std::to_string(kLargestServerList / 1024) + " KiB"}};
    }
    if (outcome.code != 0) return {{}, {"cannot read " + shownText(path) + ": " + std::strerror(outcome.code)}};
    ServerList list = parseServerList(text);
    for (std::string& problem : list.problems) problem = shownText(path) + ", " + problem;
    return list;
}

}  // namespace termora::dictclient
