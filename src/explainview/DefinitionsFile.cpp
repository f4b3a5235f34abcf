#include "explainview/DefinitionsFile.h"

#include <algorithm>
#include <set>
#include <utility>

namespace termora::explainview {
namespace {

// A field quoted when it holds a comma, a quote or a line end, its quotes
// doubled; a line end in a long form (a definition across lines) is a blank.
std::string csvField(std::string_view text) {
    std::string field(text);
    std::replace_if(
        field.begin(), field.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    if (field.find_first_of(",\"") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// The name without a folder, with a blank for the characters no file name
// should hold, without blanks and dots around it (a leading dot would hide
// the file, which the user's files leave out).
std::string fileNamePart(std::string_view name) {
    if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::string part;
    for (const char c : name) part += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    const auto kept = [](char c) { return c != ' ' && c != '.'; };
    const auto first = std::find_if(part.begin(), part.end(), kept);
    const auto last = std::find_if(part.rbegin(), part.rend(), kept).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::string definitionsCsv(const explain::Glossary& glossary) {
    std::string out;
    std::set<std::pair<std::string, std::string>> written;
    for (const explain::GlossaryEntry& entry : glossary.entries) {
        if (entry.from != explain::MeaningFrom::Text) continue;
        if (!written.emplace(entry.shortForm, entry.meaning).second) continue;
        out += csvField(entry.shortForm) + ',' + csvField(entry.meaning) + '\n';
    }
    return out.empty() ? out : "key,meaning\n" + out;
}

std::string definitionsFileName(std::string_view documentName, std::size_t attempt) {
    std::string part = fileNamePart(documentName);
    if (part.empty()) part = "pasted text";
    std::string name = "definitions from " + part;
    if (attempt > 1) name += " (" + std::to_string(attempt) + ")";
    return name + ".csv";
}

}  // namespace termora::explainview
