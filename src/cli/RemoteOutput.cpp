/*
 * Decides whether a look-up also asks the listed DICT servers, and prints the entries they return
 * after the dictionary's hits: tab-separated lines by default, or one JSON object per entry
 * carrying its source.
 */
#include "cli/RemoteOutput.h"

#include "cli/JsonText.h"

#include <algorithm>

namespace termora::cli {
namespace {

// A field of a line: a tab in it would start another column.
std::string field(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

void appendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    appendJsonUtf8(out, utf8);
    out += '"';
}

}  // namespace

bool asksServers(const LookupOptions& options) {
    // All four conditions must hold; for example KeysOnly with Exact and length 0 still returns
    // false.
    return options.remote && options.method == SearchMethod::Exact && options.length == 0 &&
           (options.form == OutputForm::Lines || options.form == OutputForm::Json);
}

void printRemoteEntries(OutputForm form, const std::vector<dictclient::RemoteEntry>& entries, OutputBuffer& out) {
    std::string text;
    for (const dictclient::RemoteEntry& entry : entries) {
        if (form == OutputForm::Json) {
            text = "{\"key\": ";
            appendJsonString(text, entry.key);
            text += ", \"meanings\": [";
            // The separator is empty before the first meaning, so meanings a and b give ["a", "b"]
            // with no leading comma.
            const char* separator = "";
            for (const std::string& meaning : entry.meanings) {
                text += separator;
                appendJsonString(text, meaning);
                separator = ", ";
            }
            text += "], \"source\": ";
            appendJsonString(text, entry.source);
            text += "}\n";
        } else {
            // text is reassigned for each entry, not appended to, so each line is built afresh
            // before it goes into out.
            text = field(entry.key) + '\t';
            const char* separator = "";
            for (const std::string& meaning : entry.meanings) {
                text.append(separator).append(field(meaning));
                separator = "; ";
            }
            text += '\t' + entry.source + '\n';
        }
        out.append(text);
    }
}

}  // namespace termora::cli
