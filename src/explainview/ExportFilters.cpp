/*
 * Builds the save dialog's filters from explain::formatNames(), pairing each format with a label
 * and a file ending. It also finds the format again from the filter text the dialog returns, and
 * adds the ending to a path typed without one.
 */
#include "explainview/ExportFilters.h"

#include <utility>

namespace termora::explainview {
namespace {

// What the dialog calls a format, and its files' usual ending.
std::pair<std::string, std::string> describe(explain::GlossaryFormat format) {
    using F = explain::GlossaryFormat;
    switch (format) {
        case F::Text: return {"Text, tab-separated", "txt"};
        case F::Json: return {"JSON", "json"};
        case F::Csv: return {"CSV", "csv"};
        case F::Markdown: return {"Markdown table", "md"};
        case F::LatexAcronym: return {"LaTeX, acronym package", "tex"};
        case F::LatexAcro: return {"LaTeX, acro package", "tex"};
        case F::LatexGlossaries: return {"LaTeX, glossaries package", "tex"};
        case F::Bib2gls: return {"bib2gls abbreviations", "bib"};
        case F::MarkdownAbbr: return {"Markdown abbreviations", "md"};
        case F::PandocAcro: return {"pandoc-acro YAML", "yaml"};
        case F::Vale: return {"Vale vocabulary", "txt"};
        case F::Definitions: return {"The text's definitions, tab-separated", "tsv"};
    }
    // A format the switch does not list falls back to its own name and the txt ending.
    return {std::string(explain::formatName(format)), "txt"};
}

}  // namespace

std::vector<ExportFilter> exportFilters() {
    std::vector<ExportFilter> filters;
    for (const std::string_view name : explain::formatNames()) {
        // The result is not checked: each name that formatNames() gives is expected to be found by
        // formatNamed().
        const explain::GlossaryFormat format = *explain::formatNamed(name);
        auto [label, suffix] = describe(format);
        filters.push_back({format, label + " (*." + suffix + ")", suffix});
    }
    return filters;
}

std::optional<ExportFilter> exportFilterNamed(std::string_view filter) {
    // Rebuilds the whole list on each call and needs the filter text to match exactly.
    for (ExportFilter& known : exportFilters()) {
        if (known.filter == filter) return std::move(known);
    }
    return std::nullopt;
}

std::string withSuffix(std::string_view path, std::string_view suffix) {
    const auto slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A leading dot names a hidden file, not an ending.
    const auto dot = name.find_last_of('.');
    // Only the part after the last slash is looked at. "notes.md" is kept as it is, while
    // ".bashrc", "notes." and "dir.v2/notes" all get the ending.
    if (dot != std::string_view::npos && dot != 0 && dot + 1 < name.size()) return std::string(path);
    std::string out(path);
    // A trailing dot is dropped so that "notes." becomes "notes.tex" rather than "notes..tex".
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out + "." + std::string(suffix);
}

}  // namespace termora::explainview
