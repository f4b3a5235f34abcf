#pragma once
// The glossary's formats as a save-file dialog offers them: a filter
// "Name (*.ext)" for each, and the name's usual ending added to a path
// typed without one.

#include "explain/GlossaryFormats.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::explainview {

struct ExportFilter {
    explain::GlossaryFormat format;
    std::string filter;  // "LaTeX, acro package (*.tex)"
    std::string suffix;  // "tex"
};

// Every format of the glossary, in the order of explain::formatNames().
std::vector<ExportFilter> exportFilters();

// The filter's entry, or nothing for a text that names none.
std::optional<ExportFilter> exportFilterNamed(std::string_view filter);

// The path, with "." and the suffix added when its file name has no ending.
std::string withSuffix(std::string_view path, std::string_view suffix);

}  // namespace termora::explainview
