#pragma once
// Reading a text: its glossary, in one call for the programs (the window's
// Explain Text page, termora-lookup --explain).

#include "explain/Glossary.h"
#include "explain/MeaningSource.h"

#include <string_view>

namespace termora::explain {

// Every abbreviation the UTF-8 text uses, each with its uses and the text's
// own definition, else the source's meanings ranked for the text, else the
// source's suggestions. A short form met only on all-capitals lines and
// never defined is left out (an ordinary word in a heading); one defined
// twice differently has a row for each definition, with the uses from it on
// (the uses before the first, with the first).
Glossary explainText(std::string_view text, const MeaningSource& source);

}  // namespace termora::explain
