#pragma once
// The desktop's results from the DICT servers the user lists: asked only
// when the dictionary has no key for the text typed (a local answer never
// waits, and a query goes out only for what the user's own dictionary
// cannot answer), and shown ahead of the keys it may have meant. Plain
// rules; the providers ask the servers on a worker.

#include "desktopsearch/QuickLookup.h"
#include "dictclient/RemoteMeanings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::desktopsearch {

// A single letter would ask the servers for every key beginning with it at
// the first key press.
inline constexpr std::size_t kShortestServerTerm = 2;

// What the servers are asked for the text typed, when the dictionary's
// answer is the one given: nothing when it found keys, or when the text is
// no term a server takes or shorter than kShortestServerTerm characters; a
// text the dictionary's code page cannot write is sent too.
std::optional<std::string> serverTerm(const QuickAnswer& local, std::string_view typed);

// A server's entry as the desktop shows it: the key, its first meaning and
// the server's address.
QuickResult serverResult(const dictclient::RemoteEntry& entry, std::string_view term);

// The servers' entries (each key once, the first server's) ahead of the
// keys the term may have meant, at most kMaxResults.
std::vector<QuickResult> withServerResults(const std::vector<dictclient::RemoteEntry>& entries, std::string_view term,
                                           const std::vector<QuickResult>& suggested);

}  // namespace termora::desktopsearch
