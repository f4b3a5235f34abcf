#pragma once
// A text's own definitions as a file of the user's entries: comma-separated
// KEY,MEANING records in UTF-8 under a "key,meaning" header, the format the
// user's files named *.csv are read in (store/UserEntries.h), named after
// the text so that it sits beside the user's other files in dictionaries/.

#include "explain/Glossary.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace termora::explainview {

// The records of the text's definitions, each short form and long form
// once; empty when the text defines nothing.
std::string definitionsCsv(const explain::Glossary& glossary);

// The file's name for the text named documentName (a file's name, or empty
// for a pasted text): "definitions from NAME.csv", and for a later attempt
// (2, 3, ...) when that name is taken, "definitions from NAME (2).csv".
// Characters a file name cannot hold, or that would hide the file, are
// left out.
std::string definitionsFileName(std::string_view documentName, std::size_t attempt = 1);

}  // namespace termora::explainview
