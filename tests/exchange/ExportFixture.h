#pragma once
// A small dictionary for the export tests: keys with signs (AT&T, I/O),
// spellings that differ only in letter case ("AC [1]", "Ac [2]", "ac [3]"),
// meanings beyond ASCII, a comma and quotes, a long meaning, and meanings of
// the user's beside built-in ones.

#include "exchange/ExportEntries.h"

namespace termora::exchange::testing {

inline Entry entry(std::string key, std::vector<std::string> meanings, std::string source = "built-in") {
    Entry made{std::move(key), {}};
    for (std::string& text : meanings) made.meanings.push_back({std::move(text), source});
    return made;
}

inline std::vector<Entry> fixtureEntries() {
    std::vector<Entry> entries = {
        entry("AC [1]", {"alternating current", "Access Control"}),
        entry("Ac [2]", {"actinium"}),
        entry("ac [3]", {"acre"}),
        entry("ASAP", {"As Soon As Possible"}),
        entry("AT&T", {"American Telephone and Telegraph"}),
        entry("ATM", {"Asynchronous Transfer Mode", "Automatic Teller Machine"}),
        entry("GEZ", {"Gebühreneinzugszentrale (German)"}),
        entry("I/O", {"Input/Output"}),
        entry("TLA", {"Three-Letter Acronym, a \"TLA\""}),
        entry("ÜV", {"Überwachungsverein – naïve café, 5 €"}),
        entry("WYSIWYG",
              {"What You See Is What You Get: the document on the screen looks as it will when it is printed, "
               "page for page and line for line"}),
    };
    entries[7].meanings.push_back({"in and out, the team's way", "dictionaries/team.csv"});
    return entries;
}

}  // namespace termora::exchange::testing
