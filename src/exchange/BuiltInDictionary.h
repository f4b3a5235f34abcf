#pragma once
// Termora's built-in dictionary as an export writes it: its entries and
// what the export says about it (its name, address, sources and licences).

#include "exchange/ExportEntries.h"
#include "exchange/PackedEntrySource.h"

namespace termora::exchange {

// The name of the built-in dictionary's files and of its dictd database.
inline constexpr const char* kBuiltInName = "termora";

PackedEntrySource builtInEntries();
DictionaryDescription builtInDescription();

}  // namespace termora::exchange
