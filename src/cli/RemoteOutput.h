#pragma once
// What the DICT servers the user lists answered for a term, printed after
// the dictionary's hits.

#include "cli/LookupOptions.h"
#include "cli/OutputBuffer.h"
#include "dictclient/RemoteMeanings.h"

#include <vector>

namespace termora::cli {

// True when a look-up asks the servers: Exact, printed as lines or JSON
// (keys alone and counts stay quick, for completion and scripts), of every
// length (the lengths count the dictionary's signs), without --no-remote.
bool asksServers(const LookupOptions& options);

// A line per entry: key, tab, its meanings joined by "; ", tab, the
// server's address; or with JSON one object per entry with a "source".
void printRemoteEntries(OutputForm form, const std::vector<dictclient::RemoteEntry>& entries, OutputBuffer& out);

}  // namespace termora::cli
