/*
 * Writes a Glossary in one of twelve formats, named in kNames, which formatName and formatNamed
 * read in both directions and writeGlossary dispatches on. The text, JSON, CSV and Markdown
 * formats write every entry, found or not; the LaTeX, markdown-abbr, pandoc-acro and Vale formats
 * write one row per short form with a meaning, chosen by explainedOnce; the definitions format
 * writes only meanings the text defines. Each format passes its fields through its own escaping
 * helper before they are joined.
 */
#include "explain/GlossaryFormats.h"

#include <array>
#include <set>
#include <utility>

namespace termora::explain {
namespace {

// Also the order formatNames lists the formats in.
constexpr std::array<std::pair<GlossaryFormat, std::string_view>, 12> kNames = {{
    {GlossaryFormat::Text, "text"},
    {GlossaryFormat::Json, "json"},
    {GlossaryFormat::Csv, "csv"},
    {GlossaryFormat::Markdown, "markdown"},
    {GlossaryFormat::LatexAcronym, "latex-acronym"},
    {GlossaryFormat::LatexAcro, "latex-acro"},
    {GlossaryFormat::LatexGlossaries, "latex-glossaries"},
    {GlossaryFormat::Bib2gls, "bib2gls"},
    {GlossaryFormat::MarkdownAbbr, "markdown-abbr"},
    {GlossaryFormat::PandocAcro, "pandoc-acro"},
    {GlossaryFormat::Vale, "vale"},
    {GlossaryFormat::Definitions, "definitions"},
}};

// The word written in JSON's "from" field.
std::string_view fromWord(MeaningFrom from) {
    switch (from) {
        case MeaningFrom::Text: return "text";
        case MeaningFrom::Dictionary: return "dictionary";
        case MeaningFrom::NotFound: break;
    }
    return "not found";
}

// A field on one line: line breaks and tabs become spaces.
std::string oneLine(std::string_view text) {
    // Keeps every field of a tab- or line-separated row on its own line and column.
    std::string out(text);
    for (char& c : out) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    }
    return out;
}

// "line:column" pairs joined by spaces, e.g. "3:7 12:1".
std::string usesText(const GlossaryEntry& entry) {
    std::string out;
    for (const Use& use : entry.uses) {
        if (!out.empty()) out += ' ';
        out += std::to_string(use.line) + ':' + std::to_string(use.column);
    }
    return out;
}

std::string originText(const GlossaryEntry& entry) {
    // Only a not-found entry with suggestions changes: origin "X" with suggestions TCP and TLS
    // gives "X (nearest: TCP, TLS)".
    if (entry.from != MeaningFrom::NotFound || entry.suggestions.empty()) return entry.origin;
    std::string out = entry.origin + " (nearest:";
    for (std::size_t i = 0; i < entry.suggestions.size(); ++i) out += (i ? ", " : " ") + entry.suggestions[i];
    return out + ')';
}

// The rows the writers' formats hold: one per short form with a meaning.
std::vector<const GlossaryEntry*> explainedOnce(const Glossary& glossary) {
    std::vector<const GlossaryEntry*> rows;
    std::set<std::string> seen;
    for (const GlossaryEntry& entry : glossary.entries) {
        // Entries come sorted by short form and then by definition, so the first row kept is the
        // first definition's; the set compares exact spelling.
        if (entry.from != MeaningFrom::NotFound && seen.insert(entry.shortForm).second) rows.push_back(&entry);
    }
    return rows;
}

// A key for LaTeX: the short form's letters and digits, numbered on where
// two short forms would share one (I/O and IO).
std::vector<std::string> latexKeys(const std::vector<const GlossaryEntry*>& rows) {
    std::vector<std::string> keys;
    std::set<std::string> taken;
    for (const GlossaryEntry* row : rows) {
        std::string key;
        // Keeps ASCII letters and digits only, so "I/O" gives "IO".
        for (const char c : row->shortForm) {
            if ((c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) key += c;
        }
        const std::string base = key;
        // A taken key is numbered from 2: a second "IO" becomes "IO2", a third "IO3".
        for (int n = 2; !taken.insert(key).second; ++n) key = base + std::to_string(n);
        keys.push_back(key);
    }
    return keys;
}

std::string latexEscaped(std::string_view text) {
    std::string out;
    // Fields are flattened to one line first, since each LaTeX entry is written on one line.
    for (const char c : oneLine(text)) {
        switch (c) {
            case '#':
            case '$':
            case '%':
            case '&':
            case '_':
            case '{':
            case '}':
                // These seven are LaTeX's special characters; a backslash makes them print as
                // themselves.
                out += '\\';
                out += c;
                break;
            // The empty group ends the command's name, so a following letter is not read as part
            // of it.
            case '~': out += "\\textasciitilde{}"; break;
            // Without T1 fonts these would print other signs.
            case '|': out += "\\textbar{}"; break;
            case '<': out += "\\textless{}"; break;
            case '>': out += "\\textgreater{}"; break;
            case '^': out += "\\textasciicircum{}"; break;
            case '\\': out += "\\textbackslash{}"; break;
            default: out += c;
        }
    }
    return out;
}

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// YAML's double-quoted scalar escapes as JSON's string does, and the
// characters YAML reads as line breaks besides (U+0085, U+2028, U+2029).
void appendYamlString(std::string& out, std::string_view text) {
    std::string escaped;
    // JSON's escaping leaves bytes of 0x80 and above alone, so the three multi-byte line-break
    // characters are still intact for the loop to replace.
    appendJsonString(escaped, text);
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped.compare(i, 2, "\xC2\x85") == 0) {
            out += "\\N";
            // The extra step, here and below, skips the rest of the replaced sequence's bytes.
            ++i;
        } else if (escaped.compare(i, 3, "\xE2\x80\xA8") == 0 || escaped.compare(i, 3, "\xE2\x80\xA9") == 0) {
            out += escaped[i + 2] == '\xA8' ? "\\L" : "\\P";
            i += 2;
        } else {
            out += escaped[i];
        }
    }
}

std::string csvField(std::string_view text) {
    // A field is quoted only when it holds a comma, a quote or a line break; inner quotes are
    // doubled, so say "hi" becomes "say ""hi""" inside quotes.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string markdownEscaped(std::string_view text) {
    std::string out;
    for (const char c : oneLine(text)) {
        // A backslash before '|' keeps it from splitting the table cell; the others would
        // otherwise start emphasis, code, links, HTML or headings.
        if (std::string_view("\\|*_`[]<>#").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

// Vale reads each line of a vocabulary as a regular expression.
std::string regexEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Backslashes regex metacharacters so the short form matches literally: "C++" becomes
        // "C\+\+".
        if (std::string_view("\\.+*?()[]{}|^$").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string asText(const Glossary& glossary) {
    std::string out;
    for (const GlossaryEntry& e : glossary.entries) {
        // Four tab-separated fields per entry, not-found entries included.
        out += oneLine(e.shortForm) + '\t' + oneLine(e.meaning) + '\t' + oneLine(originText(e)) + '\t' + usesText(e) +
               '\n';
    }
    return out;
}

std::string asJson(const Glossary& glossary) {
    std::string out = "{\"entries\": [";
    bool firstEntry = true;
    for (const GlossaryEntry& e : glossary.entries) {
        out += firstEntry ? "\n  {" : ",\n  {";
        firstEntry = false;
        out += "\"shortForm\": ";
        appendJsonString(out, e.shortForm);
        out += ", \"meaning\": ";
        appendJsonString(out, e.meaning);
        out += ", \"from\": ";
        appendJsonString(out, fromWord(e.from));
        out += ", \"origin\": ";
        appendJsonString(out, e.origin);
        // The definition's line is written only for meanings the text defines.
        if (e.from == MeaningFrom::Text) out += ", \"definedAtLine\": " + std::to_string(e.definedAtLine);
        out += ", \"meanings\": [";
        for (std::size_t i = 0; i < e.meanings.size(); ++i) {
            const RankedMeaning& m = e.meanings[i];
            out += i ? ", {\"text\": " : "{\"text\": ";
            appendJsonString(out, m.text);
            out += ", \"origin\": ";
            appendJsonString(out, m.origin);
            out += ", \"sharedWords\": [";
            for (std::size_t w = 0; w < m.sharedWords.size(); ++w) {
                if (w) out += ", ";
                appendJsonString(out, m.sharedWords[w]);
            }
            out += "], \"dictionaryPosition\": " + std::to_string(m.dictionaryPosition) + '}';
        }
        out += "], \"suggestions\": [";
        for (std::size_t i = 0; i < e.suggestions.size(); ++i) {
            if (i) out += ", ";
            appendJsonString(out, e.suggestions[i]);
        }
        out += "], \"uses\": [";
        for (std::size_t i = 0; i < e.uses.size(); ++i) {
            out += (i ? ", " : "") + std::string("{\"line\": ") + std::to_string(e.uses[i].line) +
                   ", \"column\": " + std::to_string(e.uses[i].column) + '}';
        }
        out += "]}";
    }
    return out + "\n]}\n";
}

std::string asCsv(const Glossary& glossary) {
    // Rows end in CRLF, as CSV commonly does; the "from" column holds the origin in words.
    std::string out = "short form,meaning,from,uses\r\n";
    for (const GlossaryEntry& e : glossary.entries) {
        out += csvField(e.shortForm) + ',' + csvField(e.meaning) + ',' + csvField(originText(e)) + ',' +
               csvField(usesText(e)) + "\r\n";
    }
    return out;
}

std::string asMarkdown(const Glossary& glossary) {
    std::string out = "| Short form | Meaning | From | Uses |\n|---|---|---|---|\n";
    for (const GlossaryEntry& e : glossary.entries) {
        // Uses are not escaped, being only digits, colons and spaces.
        out += "| " + markdownEscaped(e.shortForm) + " | " + markdownEscaped(e.meaning) + " | " +
               markdownEscaped(originText(e)) + " | " + usesText(e) + " |\n";
    }
    return out;
}

// The LaTeX formats: one line per short form with a meaning, made by
// line(key, short form, long form), all three escaped.
template <typename Line>
std::string asLatex(const Glossary& glossary, std::string_view before, std::string_view after, Line line) {
    const auto rows = explainedOnce(glossary);
    const auto keys = latexKeys(rows);
    std::string out(before);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // keys[i] was made for rows[i], so the two lists stay in step.
        out += line(keys[i], latexEscaped(rows[i]->shortForm), latexEscaped(rows[i]->meaning));
    }
    return out + std::string(after);
}

std::string asPandocAcro(const Glossary& glossary) {
    std::string out = "---\nacronyms:\n";
    const auto rows = explainedOnce(glossary);
    // Without a row, an empty mapping is written, since a bare "acronyms:" would read as null in
    // YAML.
    if (rows.empty()) out = "---\nacronyms: {}\n";
    for (const GlossaryEntry* row : rows) {
        out += "  ";
        appendYamlString(out, row->shortForm);
        out += ":\n    short: ";
        appendYamlString(out, row->shortForm);
        out += "\n    long: ";
        appendYamlString(out, row->meaning);
        out += '\n';
    }
    return out + "---\n";
}

std::string asDefinitions(const Glossary& glossary) {
    std::string out;
    for (const GlossaryEntry& e : glossary.entries) {
        // Only meanings the text defines, each with the line of its definition.
        if (e.from != MeaningFrom::Text) continue;
        out += oneLine(e.shortForm) + '\t' + oneLine(e.meaning) + '\t' + std::to_string(e.definedAtLine) + '\n';
    }
    return out;
}

}  // namespace

std::string_view formatName(GlossaryFormat format) {
    for (const auto& [f, name] : kNames) {
        if (f == format) return name;
    }
    // A value outside the table falls back to "text".
    return "text";
}

std::optional<GlossaryFormat> formatNamed(std::string_view name) {
    for (const auto& [f, n] : kNames) {
        // Names match exactly, case included; an unknown name gives nothing.
        if (n == name) return f;
    }
    return std::nullopt;
}

std::vector<std::string_view> formatNames() {
    std::vector<std::string_view> names;
    for (const auto& [f, name] : kNames) names.push_back(name);
    return names;
}

std::string writeGlossary(const Glossary& glossary, GlossaryFormat format) {
    switch (format) {
        case GlossaryFormat::Text: return asText(glossary);
        case GlossaryFormat::Json: return asJson(glossary);
        case GlossaryFormat::Csv: return asCsv(glossary);
        case GlossaryFormat::Markdown: return asMarkdown(glossary);
        case GlossaryFormat::LatexAcronym:
            // The four LaTeX formats share asLatex and differ only in the wrapper lines and the
            // line each entry makes.
            return asLatex(glossary, "\\begin{acronym}\n", "\\end{acronym}\n",
                           [](const std::string& key, const std::string& shortForm, const std::string& longForm) {
                               return "\\acro{" + key + "}[" + shortForm + "]{" + longForm + "}\n";
                           });
        case GlossaryFormat::LatexAcro:
            return asLatex(glossary, "", "",
                           [](const std::string& key, const std::string& shortForm, const std::string& longForm) {
                               return "\\DeclareAcronym{" + key + "}{short = {" + shortForm + "}, long = {" + longForm +
                                      "}}\n";
                           });
        case GlossaryFormat::LatexGlossaries:
            return asLatex(glossary, "", "",
                           [](const std::string& key, const std::string& shortForm, const std::string& longForm) {
                               return "\\newacronym{" + key + "}{" + shortForm + "}{" + longForm + "}\n";
                           });
        case GlossaryFormat::Bib2gls:
            return asLatex(glossary, "", "",
                           [](const std::string& key, const std::string& shortForm, const std::string& longForm) {
                               return "@abbreviation{" + key + ",\n  short = {" + shortForm + "},\n  long = {" +
                                      longForm + "}\n}\n";
                           });
        case GlossaryFormat::MarkdownAbbr: {
            std::string out;
            for (const GlossaryEntry* row : explainedOnce(glossary)) {
                // One abbreviation line per short form with a meaning: "*[TCP]: long form".
                out += "*[" + oneLine(row->shortForm) + "]: " + oneLine(row->meaning) + '\n';
            }
            return out;
        }
        case GlossaryFormat::PandocAcro: return asPandocAcro(glossary);
        case GlossaryFormat::Vale: {
            std::string out;
            // Vale needs only the short forms, each a regular expression on its own line.
            for (const GlossaryEntry* row : explainedOnce(glossary)) out += regexEscaped(row->shortForm) + '\n';
            return out;
        }
        case GlossaryFormat::Definitions: return asDefinitions(glossary);
    }
    // Reached only by a value outside the enum, which gives empty output.
    return {};
}

}  // namespace termora::explain
