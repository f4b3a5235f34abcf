/*
 * Supplies the built-in dictionary to an export. Its entries come from the packed acronym table,
 * wrapped as an entry source. Its description is built from the program's version, the home page
 * and the generated key and meaning counts.
 */
#include "exchange/BuiltInDictionary.h"

#include "base/TermoraConstants.h"
#include "store/AcronymTables.h"
#include "store/generated/AcronymCounts.h"

#include <string>

namespace termora::exchange {

PackedEntrySource builtInEntries() { return PackedEntrySource(data::kAcronymEntries); }

// Only info holds line breaks, and checkDescription allows them there alone; shortName and url
// stay single lines, so this description passes that check.
DictionaryDescription builtInDescription() {
    // Held as a std::string so that each + below joins strings, with the version text in both the
    // short name and the info.
    const std::string version = constants::kVersion;
    return {
        "Termora: acronyms and abbreviations (" + version + ")",
        constants::kHomePage,
        "Termora's dictionary of acronyms and abbreviations, version " + version + ":\n" +
            std::to_string(data::kAcronymKeyCount) + " keys with " + std::to_string(data::kAcronymMeaningCount) +
            " meanings.\n"
            "\n"
            "Made from V.E.R.A. by Oliver Heidelbach and NetBSD's acronym lists as they\n"
            "are and, from further sources, the pairs whose key is an abbreviation of\n"
            "its meaning: Ding (TU Chemnitz), FOLDOC, WordNet 3.0, the Jargon File,\n"
            "GCIDE, Unicode's name aliases and CLDR time zones, the Elements database\n"
            "and Astropy's IAU constellations.\n"
            "\n"
            "Each keeps its licence: GNU FDL 1.1 or later (V.E.R.A., FOLDOC), BSD or\n"
            "public domain (NetBSD), GNU GPL 2 or later (Ding, GCIDE), the WordNet 3.0\n"
            "licence, public domain (Jargon File, Elements), the Unicode data licence\n"
            "(name aliases, CLDR) and BSD-3-Clause (Astropy). Termora's data/LICENSES.md\n"
            "and the copyright file of its Debian packages hold their notices.",
    };
}

}  // namespace termora::exchange
