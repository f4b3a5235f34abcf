#pragma once
// Debian's dictd on 127.0.0.1 serving a team's glossary, as a user would
// list it: the entries exported as the dictd database "team", for the tests
// of the programs that ask the user's DICT servers.

#include "common/LocalDictd.h"
#include "exchange/DictionaryExport.h"
#include "exchange/ExportEntries.h"

#include <string>
#include <vector>

namespace termora::testing {

class TeamGlossaryServer : public LocalDictd {
public:
    // Exports the entries and starts dictd; false when it did not start
    // (problem() says why).
    bool serve(const std::vector<exchange::Entry>& entries) {
        exchange::exportDictionary(exchange::ExportFormat::dictd, exchange::EntryList(entries),
                                   {"Team glossary", "https://team.example/", "The team's words"}, folder(), "team");
        return start({"team"});
    }

    // The address a user lists for it.
    std::string address() const { return "dict://127.0.0.1:" + std::to_string(port()) + "/team"; }
};

}  // namespace termora::testing
