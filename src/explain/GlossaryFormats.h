#pragma once
// The glossary written out: for reading (text, a Markdown table), for
// programs (JSON, CSV, the definitions as tab-separated lines) and for
// writers (the LaTeX packages acronym, acro and glossaries, bib2gls,
// Markdown abbreviations, pandoc-acro's YAML, a Vale vocabulary), each
// escaping what its format needs.

#include "explain/Glossary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::explain {

enum class GlossaryFormat {
    Text,
    Json,
    Csv,
    Markdown,
    LatexAcronym,
    LatexAcro,
    LatexGlossaries,
    Bib2gls,
    MarkdownAbbr,
    PandocAcro,
    Vale,
    Definitions,
};

// The format's name on the command line ("latex-acro"), and back.
std::string_view formatName(GlossaryFormat format);
std::optional<GlossaryFormat> formatNamed(std::string_view name);
// Every format's name, in the order above.
std::vector<std::string_view> formatNames();

// The whole glossary in the format (UTF-8). The writers' formats hold the
// short forms with a meaning, one meaning each (a short form defined twice:
// its first definition).
std::string writeGlossary(const Glossary& glossary, GlossaryFormat format);

}  // namespace termora::explain
