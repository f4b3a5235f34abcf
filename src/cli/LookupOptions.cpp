/*
 * Parses termora-lookup's arguments into LookupOptions and holds its help text. The generic parser
 * matches the arguments against kOptions; each found option is then applied by its place in that
 * table, and the first option that belongs only to a term look-up is remembered. After all options
 * are read, the combination decides the mode: --export is checked by exportOptions, then
 * --explain, and otherwise a term look-up with exactly one TERM. Every conflict or bad value ends
 * in a failure message naming the option or value at fault.
 */
#include "cli/LookupOptions.h"

#include "platform/CommandLineOptions.h"

#include <charconv>

namespace termora::cli {

const char* const kLookupUsage =
    "usage: termora-lookup [--method exact|related|text|anagram] [--any-length] [--length N]\n"
    "                      [--keys-only | --count | --json] [--no-user] [--no-remote] TERM\n"
    "       termora-lookup [OPTIONS] -\n"
    "       termora-lookup --explain FILE [--format NAME] [--no-user] [--no-remote]\n"
    "       termora-lookup --export dictd|stardict|tsv|csv [--no-user | --only-user] DIR\n"
    "       termora-lookup --help | --version\n"
    "\n"
    "Looks TERM up in Termora's offline acronym dictionary and prints each hit\n"
    "as key, tab, expansion (UTF-8), in the order of the window's result list.\n"
    "Letter case is ignored for A to Z only. Your own entries (New.txt and the\n"
    "files in dictionaries/ of ~/.local/share/termora/) are searched too.\n"
    "TERM is read as written: ATMs finds ATM (first) and ATMS, A.S.A.P. finds\n"
    "ASAP; what was searched instead is said on standard error, and so are the\n"
    "keys a term that finds nothing may have meant (ASAPP: ASAP, ...).\n"
    "\n"
    "  --method M     exact (keys beginning with TERM, the default), related (keys\n"
    "                 containing TERM), text (expansions containing TERM) or\n"
    "                 anagram (keys spelt with the letters of TERM)\n"
    "  --any-length   for anagram: allow keys shorter than TERM (clears Same Length)\n"
    "  --length N     keep only keys of N characters without signs and suffix\n"
    "                 (1 to 19; 0 keeps every length)\n"
    "  --keys-only    print the keys alone\n"
    "  --count        print only the number of hits\n"
    "  --json         print one JSON object per hit and line:\n"
    "                 {\"key\": \"...\", \"meanings\": [\"...\", ...]}\n"
    "  --no-user      leave your own entries out: the built-in dictionary alone\n"
    "  --no-remote    leave the DICT servers you list out (see below)\n"
    "  --explain FILE print the glossary of a text (- for standard input): every\n"
    "                 abbreviation it uses with the text's own definition, else\n"
    "                 the dictionary's meanings ranked for the text, else the\n"
    "                 nearest keys; plain text, Markdown, reStructuredText, LaTeX,\n"
    "                 HTML, PDF, ODT or DOCX\n"
    "  --format NAME  the glossary's format: text (the default: short form, tab,\n"
    "                 meaning, tab, where it comes from, tab, uses), json, csv,\n"
    "                 markdown, latex-acronym, latex-acro, latex-glossaries,\n"
    "                 bib2gls, markdown-abbr, pandoc-acro, vale or definitions\n"
    "  --export F DIR write the dictionary (the built-in entries and your own) into\n"
    "                 the folder DIR, made when missing, for other dictionary\n"
    "                 programs: F is dictd (termora.index, termora.dict.dz),\n"
    "                 stardict (termora.ifo, .idx, .dict.dz, .syn), tsv or csv\n"
    "                 (termora.tsv, termora.csv: key, meaning, source)\n"
    "  --only-user    with --export: your own entries alone, as termora-own.*\n"
    "  --help         show this help\n"
    "  --version      show the program's name and version\n"
    "\n"
    "With - as TERM the terms are read from standard input, one per line, and\n"
    "answered in turn: each answer is its hits followed by an empty line, or\n"
    "with --count the line with their number.\n"
    "\n"
    "With DICT servers listed in ~/.config/termora/dict-servers (one\n"
    "dict://host[:port]/database a line), exact look-ups of every length\n"
    "printed as lines or JSON also ask them for TERM and the words beginning\n"
    "with it; their answers follow the dictionary's, as key, tab, meanings,\n"
    "tab, server (with --json a \"source\" field). A server that fails or takes\n"
    "longer than 1.5 seconds is named on standard error and left out.\n"
    "--explain asks them for the short forms the text and the dictionary do\n"
    "not explain (four at a time); their meanings come from the server's\n"
    "address.\n"
    "\n"
    "Exit status: 0 when something was found (with --explain: when the text\n"
    "uses an abbreviation; with --export: when the files were written), 1 when\n"
    "nothing was, 2 on a usage error, a term that is not valid UTF-8 or holds a\n"
    "character the dictionary cannot hold, a file that cannot be read, or when\n"
    "the terms cannot be read or the results or the export written.\n"
    "Lines of your own files that cannot be loaded are named on standard error;\n"
    "the others are searched.\n"
    "More in the manual page: man termora-lookup\n";

namespace {

// Each option's index in kOptions: the two must stay in the same order, since found.option is
// compared with these values and looksUpOnly relies on the six look-up options coming before
// kNoRemote.
enum Place : std::size_t {
    kMethod,
    kAnyLength,
    kLength,
    kKeysOnly,
    kCount,
    kJson,
    kNoRemote,
    kNoUser,
    kHelp,
    kVersion,
    kExplain,
    kFormat,
    kExport,
    kOnlyUser,
};

// A true second field marks an option that takes a value, read as found.value; the others are
// flags.
constexpr options::Option kOptions[] = {
    {"method", true},  {"any-length"},   {"length", true}, {"keys-only"},        {"count"},
    {"json"},          {"no-remote"},    {"no-user"},      {"help", false, 'h'}, {"version"},
    {"explain", true}, {"format", true}, {"export", true}, {"only-user"},
};

// The options of a look-up, which a glossary has no use for (a glossary
// asks the DICT servers too, so --no-remote goes with it).
bool looksUpOnly(std::size_t place) { return place < kNoRemote; }

std::string namesOfFormats() {
    std::string names;
    // Joins the format names with ", " for the unknown-format message, with no separator before
    // the first.
    for (const std::string_view name : explain::formatNames()) names.append(names.empty() ? "" : ", ").append(name);
    return names;
}

std::optional<SearchMethod> methodNamed(const std::string& name) {
    if (name == "exact") return SearchMethod::Exact;
    if (name == "related") return SearchMethod::Related;
    if (name == "text") return SearchMethod::ContainingText;
    if (name == "anagram") return SearchMethod::Anagram;
    return std::nullopt;
}

std::optional<int> lengthNamed(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number from 0 to 19: "5x" fails the end check, "" and "+5" fail in
    // from_chars, "-1" parses but falls below 0 and "20" lies above the range.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 19) return std::nullopt;
    return value;
}

// Called only for the three output-form options, so the default stands for --json.
OutputForm formOf(std::size_t place) {
    switch (place) {
        case kKeysOnly: return OutputForm::KeysOnly;
        case kCount: return OutputForm::Count;
        default: return OutputForm::Json;
    }
}

// --export FORMAT DIR: the folder is the one operand; a look-up's or a
// glossary's options do not go with it.
ParseResult exportOptions(LookupOptions options, const options::Parsed& parsed, std::optional<std::size_t> lookUpOption,
                          bool formatGiven) {
    // The first look-up-only option given is the one named, so "--export tsv --count DIR" fails on
    // --count.
    if (lookUpOption) {
        return ParseResult::failure(std::string("--export does not go with --") + kOptions[*lookUpOption].name);
    }
    // Only --no-remote clears remote, so this rejects it.
    if (!options.remote) return ParseResult::failure("--export does not go with --no-remote");
    // With both --explain and --format given, --format is the one named.
    if (options.explainFile || formatGiven) {
        return ParseResult::failure(std::string("--export does not go with --") + (formatGiven ? "format" : "explain"));
    }
    // --no-user and --only-user together would leave nothing to export.
    if (!options.userEntries && !options.builtInEntries) {
        return ParseResult::failure("choose one of --no-user and --only-user");
    }
    // Exactly one non-empty operand is required, the folder; a second one is quoted in the error.
    if (parsed.operands.empty()) return ParseResult::failure("--export needs a folder DIR to write into");
    if (parsed.operands.size() > 1)
        return ParseResult::failure("--export writes into one DIR, not also \"" + parsed.operands[1] + "\"");
    if (parsed.operands.front().empty()) return ParseResult::failure("--export needs a folder DIR, not \"\"");
    options.exportFolder = parsed.operands.front();
    return ParseResult{options, {}};
}

}  // namespace

ParseResult parseLookupArguments(const std::vector<std::string>& args) {
    const options::Parsed parsed = options::parse(args, kOptions);
    if (!parsed.error.empty()) return ParseResult::failure(parsed.error);
    LookupOptions options;
    std::optional<std::size_t> lookUpOption;  // the first option given that only a look-up takes
    bool formatGiven = false;
    // Options are applied in the order given, so a repeated --method or --length keeps its last
    // value.
    for (const options::Found& found : parsed.options) {
        if (looksUpOnly(found.option) && !lookUpOption) lookUpOption = found.option;
        switch (found.option) {
            case kMethod:
                if (const auto method = methodNamed(found.value)) {
                    options.method = *method;
                } else {
                    return ParseResult::failure("unknown method \"" + found.value +
                                                "\" (exact, related, text or anagram)");
                }
                break;
            case kLength:
                if (const auto length = lengthNamed(found.value)) {
                    options.length = *length;
                } else {
                    return ParseResult::failure("--length takes a number from 0 to 19, not \"" + found.value + "\"");
                }
                break;
            case kAnyLength: options.sameLength = false; break;
            case kNoRemote: options.remote = false; break;
            case kNoUser: options.userEntries = false; break;
            case kHelp: options.help = true; break;
            case kVersion: options.version = true; break;
            case kExplain: options.explainFile = found.value; break;
            case kExport:
                // An unknown name leaves exportFormat empty, which is reported at once.
                options.exportFormat = exchange::exportFormatNamed(found.value);
                if (!options.exportFormat) {
                    return ParseResult::failure("unknown export format \"" + found.value +
                                                "\" (dictd, stardict, tsv or csv)");
                }
                break;
            case kOnlyUser: options.builtInEntries = false; break;
            case kFormat:
                if (const auto format = explain::formatNamed(found.value)) {
                    options.format = *format;
                    formatGiven = true;
                } else {
                    return ParseResult::failure("unknown format \"" + found.value + "\" (" + namesOfFormats() + ")");
                }
                break;
            // Only --keys-only, --count and --json reach here. Repeating the same one is accepted;
            // a different one fails, since form leaves Lines as soon as the first is set.
            default:
                if (options.form != OutputForm::Lines && options.form != formOf(found.option)) {
                    return ParseResult::failure("choose one of --keys-only, --count and --json");
                }
                options.form = formOf(found.option);
        }
    }
    // This check comes before the modes, so --only-user fails with --explain or a TERM too.
    if (!options.builtInEntries && !options.exportFormat) return ParseResult::failure("--only-user is for --export");
    // An export takes its operand as the folder and skips every TERM check below.
    if (options.exportFormat) return exportOptions(std::move(options), parsed, lookUpOption, formatGiven);
    if (options.explainFile) {
        // An empty FILE is rejected; "-" is kept as it is and stands for standard input.
        if (options.explainFile->empty()) return ParseResult::failure("--explain needs a FILE (- for standard input)");
        // --no-user and --no-remote pass here, since both come at or after kNoRemote and are not
        // look-up-only.
        if (lookUpOption) {
            return ParseResult::failure(std::string("--explain does not go with --") + kOptions[*lookUpOption].name);
        }
        if (!parsed.operands.empty()) {
            return ParseResult::failure("--explain reads FILE alone, not TERM \"" + parsed.operands.front() + "\"");
        }
        return ParseResult{options, {}};
    }
    // From here on the arguments are a look-up, where --format has no place.
    if (formatGiven) return ParseResult::failure("--format is for --explain");
    if (parsed.operands.size() > 1)
        return ParseResult::failure("more than one TERM given: \"" + parsed.operands[1] + "\"");
    // --help or --version spares the TERM; a TERM given with them is still taken.
    if (parsed.operands.empty() && !options.help && !options.version) return ParseResult::failure("no TERM given");
    if (!parsed.operands.empty()) options.term = parsed.operands.front();
    // A TERM of "-" switches to reading terms from standard input, while term itself keeps "-".
    options.termsFromInput = options.term == "-";
    return ParseResult{options, {}};
}

}  // namespace termora::cli
