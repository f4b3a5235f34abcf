#pragma once
// Reading a text: its glossary, in one call for the programs (the window's
// Explain Text page, termora-lookup --explain).

#include "explain/Glossary.h"
#include "explain/MeaningSource.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace termora::explain {

// Every abbreviation the UTF-8 text uses, each with its uses and the text's
// own definition, else the source's meanings ranked for the text, else the
// source's suggestions. A short form met only on all-capitals lines and
// never defined is left out (an ordinary word in a heading); one defined
// twice differently has a row for each definition, with the uses from it on
// (the uses before the first, with the first).
Glossary explainText(std::string_view text, const MeaningSource& source);

// Told, between short forms, how many steps of how many are done (each
// short form asks the source once and is ranked once); answers false to
// stop the reading, which then returns nothing. A program reading a long
// text on a worker shows its progress and lets the user stop it.
using ExplainProgress = std::function<bool(std::size_t done, std::size_t total)>;

// As above, told of its progress: nothing when progress answered false.
std::optional<Glossary> explainText(std::string_view text, const MeaningSource& source,
                                    const ExplainProgress& progress);

}  // namespace termora::explain
