#include "explain/reader/DocumentReaders.h"

#include "platform/Utf8.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace termora::explain::reader {
namespace {

struct DocumentCloser {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// Elements whose content is no prose.
constexpr std::array<std::string_view, 11> kSkipped = {"script", "style", "code",     "pre",      "kbd", "samp",
                                                       "var",    "tt",    "noscript", "template", "head"};
// Elements that stand on lines of their own.
constexpr std::array<std::string_view, 29> kBlocks = {
    "p",      "div", "br",         "li",         "ul",      "ol", "dl", "dt",      "dd",      "tr",
    "table",  "h1",  "h2",         "h3",         "h4",      "h5", "h6", "section", "article", "header",
    "footer", "nav", "blockquote", "figcaption", "caption", "td", "th", "hr",      "title"};

bool among(std::string_view name, const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// HTML collapses blanks and line breaks in text to one space.
void appendCollapsed(std::string& out, const char* text) {
    for (const char* c = text; *c; ++c) {
        const bool blank = *c == ' ' || *c == '\n' || *c == '\t' || *c == '\r' || *c == '\f';
        if (!blank) {
            out += *c;
        } else if (!out.empty() && out.back() != ' ' && out.back() != '\n') {
            out += ' ';
        }
    }
}

// A block ends with a blank line, as a paragraph of plain text does, so
// that no definition is sought across it.
void endBlock(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (out.empty()) return;
    if (out.back() != '\n') out += '\n';
    if (out.size() < 2 || out[out.size() - 2] != '\n') out += '\n';
}

void walk(const xmlNode* node, std::string& out, int depth) {
    for (; node; node = node->next) {
        if (node->type == XML_TEXT_NODE && node->content) {
            appendCollapsed(out, reinterpret_cast<const char*>(node->content));
            continue;
        }
        if (node->type != XML_ELEMENT_NODE) continue;
        const std::string_view name = reinterpret_cast<const char*>(node->name);
        if (among(name, kSkipped)) continue;
        const bool block = among(name, kBlocks);
        if (block) endBlock(out);
        // Deeply nested markup (a hostile file) is read no deeper.
        if (depth < 256) walk(node->children, out, depth + 1);
        if (block) endBlock(out);
    }
}

}  // namespace

std::string htmlText(std::string_view document) {
    if (document.size() > static_cast<std::size_t>(INT_MAX)) throw ReaderRefusal("is too large an HTML page");
    // Without a declared encoding libxml2 assumes Latin-1; text that is valid
    // UTF-8 is read as such.
    const char* encoding = utf8::isValid(document) ? "UTF-8" : nullptr;
    const std::unique_ptr<xmlDoc, DocumentCloser> html(
        htmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, encoding,
                       HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
    if (!html) throw ReaderRefusal("is no HTML page libxml2 can read");
    std::string out;
    walk(xmlDocGetRootElement(html.get()), out, 0);
    endBlock(out);
    return out;
}

}  // namespace termora::explain::reader
