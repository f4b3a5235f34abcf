#pragma once
// Command-line options of termora-lookup, parsed without side effects so the
// rules can be tested on their own.

#include "exchange/DictionaryExport.h"
#include "explain/GlossaryFormats.h"
#include "platform/CommandLineOptions.h"
#include "search/SearchMethod.h"

#include <optional>
#include <string>
#include <vector>

namespace termora::cli {

// What is printed for the hits of a term.
enum class OutputForm {
    Lines,     // key, tab, expansion
    KeysOnly,  // the key
    Count,     // the number of hits alone
    Json,      // {"key": ..., "meanings": [...]}
};

struct LookupOptions {
    SearchMethod method = SearchMethod::Exact;
    bool sameLength = true;
    int length = 0;  // 0 = every stripped length
    OutputForm form = OutputForm::Lines;
    bool help = false;
    bool version = false;
    bool termsFromInput = false;  // TERM "-": one term per line of standard input
    bool userEntries = true;      // the user's own entries besides the built-in ones
    bool remote = true;           // Exact also asks the DICT servers the user lists
    std::string term;             // UTF-8, as given
    // --explain FILE: the glossary of the file ("-": standard input) instead
    // of a look-up, in the format given.
    std::optional<std::string> explainFile;
    explain::GlossaryFormat format = explain::GlossaryFormat::Text;
    // --export FORMAT DIR: the dictionary written into the folder instead of
    // a look-up; --only-user leaves the built-in entries out.
    std::optional<exchange::ExportFormat> exportFormat;
    std::string exportFolder;
    bool builtInEntries = true;
};

using ParseResult = options::Result<LookupOptions>;

ParseResult parseLookupArguments(const std::vector<std::string>& args);

extern const char* const kLookupUsage;

}  // namespace termora::cli
