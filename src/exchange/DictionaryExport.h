#pragma once
// Writes a dictionary into a folder in one of the formats other dictionary
// programs read.

#include "exchange/ExportEntries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::exchange {

enum class ExportFormat { dictd, stardict, tsv, csv };

// The format of a name: "dictd", "stardict", "tsv", "csv"; nothing for
// any other.
std::optional<ExportFormat> exportFormatNamed(std::string_view name);

// Writes the entries into the folder, which must exist:
// - dictd: NAME.index and NAME.dict.dz (DictdDatabase.h, DictZip.h);
// - stardict: NAME.ifo, NAME.idx, NAME.dict.dz and, when there are
//   synonyms, NAME.syn (StardictDictionary.h; an older NAME.syn is removed
//   when there are none);
// - tsv, csv: NAME.tsv, NAME.csv (DelimitedText.h).
// The files are readable by everyone (mode 0644), as a dictionary server
// running as its own user must read them. They are written as new files
// beside the old ones and renamed over them only once all are written, so a
// failure leaves the old files whole. Gives the paths written; throws
// ExportError, naming the file and the reason.
std::vector<std::string> exportDictionary(ExportFormat format, const EntrySource& entries,
                                          const DictionaryDescription& description, const std::string& folder,
                                          const std::string& name);

}  // namespace termora::exchange
