// termora-export-builtin FORMAT FOLDER: writes the built-in dictionary into
// FOLDER in FORMAT (dictd, stardict, tsv or csv) as the files named
// "termora". The build makes the dictd database of the Debian package
// dict-termora with it.

#include "exchange/BuiltInDictionary.h"
#include "exchange/DictionaryExport.h"
#include "exchange/ExportError.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace termora::exchange;
    const auto format = argc == 3 ? exportFormatNamed(argv[1]) : std::nullopt;
    if (!format) {
        std::fprintf(stderr, "Usage: %s dictd|stardict|tsv|csv FOLDER\n",
                     argc > 0 ? argv[0] : "termora-export-builtin");
        return 2;
    }
    try {
        exportDictionary(*format, builtInEntries(), builtInDescription(), argv[2], kBuiltInName);
    } catch (const ExportError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
