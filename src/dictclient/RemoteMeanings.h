#pragma once
// What DICT servers answered, as the programs list it beside the local
// results: one entry per headword and server, its meanings one by one,
// marked with the server it came from.

#include "dictclient/ServerLookup.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::dictclient {

struct RemoteEntry {
    std::string key;                    // the headword, as the server spells it (UTF-8)
    std::string source;                 // the server's address, dict://host[:port][/database]
    std::vector<std::string> meanings;  // each on one line
    bool operator==(const RemoteEntry&) const = default;
};

// The headword as the definition's first line writes it, when that is the
// word the server names in another case (dictd's index holds words
// lowered); else the word as named.
std::string headwordOf(const Definition& definition);

// The meanings of a definition: the text without its first line when that
// is the headword (dictd's databases begin so), cut at blank lines and
// before each numbered line ("2. ..."), the lines of one meaning joined by a
// blank, blanks around them dropped, tabs made blanks.
std::vector<std::string> meaningsOf(const Definition& definition);

// The entries of the answers, in the servers' order and each server's
// order; a headword a server defines twice (in two of its databases) is one
// entry with both definitions' meanings.
std::vector<RemoteEntry> remoteEntries(const std::vector<ServerAnswer>& answers);

// What a server is asked for a term as typed (UTF-8): the term without the
// blanks around it and the question marks at its end ("ATM?" asks what ATM
// is); nothing when that is empty or holds a wildcard, which a server does
// not know.
std::optional<std::string> remoteTerm(std::string_view typed);

}  // namespace termora::dictclient
