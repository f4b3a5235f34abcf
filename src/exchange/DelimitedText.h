#pragma once
// The entries as a table for spreadsheets and other tools: one row per
// meaning with the columns key (without its case suffix), meaning and
// source, after a row that names them.

#include "exchange/ExportEntries.h"

#include <string>

namespace termora::exchange {

// Tab-separated values, each row ended by LF. The texts hold no tab or line
// break (checkEntry), so no field needs quoting.
std::string tsvText(const EntrySource& entries);

// Comma-separated values as RFC 4180 writes them: a field that holds a
// comma or a double quote is put in double quotes, a quote inside doubled;
// each row ended by CR LF.
std::string csvText(const EntrySource& entries);

}  // namespace termora::exchange
