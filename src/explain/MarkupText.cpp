/*
 * Turns Markdown, reStructuredText or LaTeX source into prose by overwriting markup signs and
 * non-prose content (code, math, addresses, comments) with spaces in place. No pass changes the
 * text's length or removes a line break, so byte offsets and line numbers in the result match the
 * source. For the same reason, a line table taken once at a pipeline's start stays valid through
 * all its passes. markupOfName picks the kind from a file name's extension, and blankMarkup runs
 * that kind's passes. Their order matters, since each pass sees the spaces left by earlier ones.
 */
#include "explain/MarkupText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace termora::explain {
namespace {

bool isAlnum(char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Blanks [begin, end) but line breaks and continuation bytes.
void blank(std::string& text, std::size_t begin, std::size_t end) {
    // Clips end to the text's size; keeps '\n' so lines stay put, and keeps UTF-8 continuation
    // bytes (10xxxxxx) while their lead byte becomes a space.
    end = std::min(end, text.size());
    for (std::size_t i = begin; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (text[i] != '\n' && (byte & 0xC0) != 0x80) text[i] = ' ';
    }
}

struct Line {
    std::size_t begin;
    std::size_t end;  // at its line break
};

// Always yields at least one line: empty text gives {0, 0}, and a final '\n' gives an empty last
// line.
std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back({begin, end == std::string::npos ? text.size() : end});
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return lines;
}

// A tab counts four columns. A '\r' counts as content, so an empty CRLF line is not blank.
std::size_t indentOf(const std::string& text, const Line& line) {
    std::size_t width = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        if (text[i] == ' ') {
            ++width;
        } else if (text[i] == '\t') {
            width += 4;
        } else {
            return width;
        }
    }
    return std::string::npos;  // a blank line
}

std::string_view contentOf(const std::string& text, const Line& line) {
    std::string_view s(text.data() + line.begin, line.end - line.begin);
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Blanks from each opening mark to its closing one on the same text:
// `code`, ``code``, <tag>, <!-- -->, $math$.
void blankBetween(std::string& text, std::string_view open, std::string_view close) {
    // Spans may cross lines and the marks are blanked too; an opening mark without a close ends
    // the scan, leaving it and all after it.
    for (std::size_t at = text.find(open); at != std::string::npos;) {
        const std::size_t end = text.find(close, at + open.size());
        if (end == std::string::npos) break;
        blank(text, at, end + close.size());
        at = text.find(open, end + close.size());
    }
}

// Inline code in backticks: a run of n backticks up to the next run of n.
void blankBacktickCode(std::string& text) {
    for (std::size_t at = text.find('`'); at != std::string::npos;) {
        std::size_t run = at;
        while (run < text.size() && text[run] == '`') ++run;
        // The close is the same count of backticks, so in ``a`b`` the single backtick inside does
        // not end it.
        const std::string fence(run - at, '`');
        const std::size_t end = text.find(fence, run);
        if (end == std::string::npos) break;
        blank(text, at, end + fence.size());
        at = text.find('`', end + fence.size());
    }
}

// Emphasis marks at a word's edge: *word*, _word_, **word**.
void blankEmphasisMarks(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '*' && text[i] != '_') continue;
        const bool wordBefore = i > 0 && isAlnum(text[i - 1]);
        const bool wordAfter = i + 1 < text.size() && isAlnum(text[i + 1]);
        // A mark with a letter or digit on both sides stays, as in max_size or a*b; others, list
        // bullets "* " included, become spaces.
        if (!(wordBefore && wordAfter)) text[i] = ' ';
    }
}

// Fenced code: from a line opening with ``` or ~~~ to the line closing it.
void blankFencedCode(std::string& text, const std::vector<Line>& lines) {
    // The fence is the line's first three characters, and a closing line must start with the same
    // three after its indent; an unclosed fence blanks to the text's end.
    std::string_view fence;
    std::size_t openedAt = 0;
    for (const Line& line : lines) {
        const std::string_view content = contentOf(text, line);
        if (fence.empty()) {
            if (content.starts_with("```") || content.starts_with("~~~")) {
                fence = content.substr(0, 3);
                openedAt = line.begin;
            }
        } else if (content.starts_with(fence)) {
            blank(text, openedAt, line.end);
            fence = {};
        }
    }
    if (!fence.empty()) blank(text, openedAt, text.size());
}

bool isListItem(std::string_view content) {
    if (content.size() >= 2 && (content[0] == '-' || content[0] == '*' || content[0] == '+') && content[1] == ' ') {
        return true;
    }
    std::size_t digits = 0;
    while (digits < content.size() && content[digits] >= '0' && content[digits] <= '9') ++digits;
    // "1. x" and "3) x" count; "1." alone does not, as a character must follow the mark.
    return digits > 0 && digits + 1 < content.size() && (content[digits] == '.' || content[digits] == ')');
}

// Indented code: lines indented four or more after a blank line that
// follows a paragraph (not a list's continuation).
void blankIndentedCode(std::string& text, const std::vector<Line>& lines) {
    // afterBlank starts true, so code may open on the first line; blank lines leave inCode set, so
    // code runs across them.
    bool inCode = false, afterBlank = true, inList = false;
    for (const Line& line : lines) {
        const std::size_t indent = indentOf(text, line);
        if (indent == std::string::npos) {
            afterBlank = true;
            continue;
        }
        if (indent >= 4 && (inCode || (afterBlank && !inList))) {
            inCode = true;
            blank(text, line.begin, line.end);
        } else {
            inCode = false;
            // inList changes only on lines indented under four, so it holds across blank lines and
            // deeper lines, and a list's indented paragraphs stay prose.
            if (indent < 4) inList = isListItem(contentOf(text, line));
        }
        afterBlank = false;
    }
}

// Link addresses: the "(address)" of [text](address) and the address of a
// reference line "[id]: address".
void blankLinkAddresses(std::string& text) {
    for (std::size_t at = text.find("]("); at != std::string::npos; at = text.find("](", at + 2)) {
        const std::size_t end = text.find(')', at + 2);
        const std::size_t lineEnd = text.find('\n', at);
        // The address ends at the first ')', which must lie on the line of "]("; '(' through ')'
        // is blanked and "[text]" stays.
        if (end == std::string::npos || end > lineEnd) continue;
        blank(text, at + 1, end + 1);
    }
    for (std::size_t at = text.find("]: "); at != std::string::npos; at = text.find("]: ", at + 3)) {
        const std::size_t lineEnd = std::min(text.find('\n', at), text.size());
        // "]: " is matched anywhere on a line; everything from ':' to the line's end is blanked.
        blank(text, at + 1, lineEnd);
    }
}

void blankMarkdown(std::string& text) {
    const std::vector<Line> lines = linesOf(text);
    // Fences go before inline backticks so ``` is not read as a backtick run; backtick code goes
    // before tags so a '<' inside it cannot open a tag reaching a later '>'; comments go before
    // tags so a '>' inside one does not end it early.
    blankFencedCode(text, lines);
    blankIndentedCode(text, lines);
    blankBacktickCode(text);
    blankBetween(text, "<!--", "-->");
    blankLinkAddresses(text);
    blankBetween(text, "<", ">");
    blankEmphasisMarks(text);
}

// Roles whose text is code or a name of the system, not prose.
constexpr std::array<std::string_view, 14> kCodeRoles = {
    ":code:",    ":file:", ":envvar:",  ":command:", ":option:", ":samp:", ":program:",
    ":makevar:", ":kbd:",  ":literal:", ":func:",    ":class:",  ":meth:", ":data:"};

void blankRestructuredRoles(std::string& text) {
    for (std::size_t at = text.find(":`"); at != std::string::npos; at = text.find(":`", at + 2)) {
        // Walks back over letters, digits, '-' and ':', so ":py:func:`x`" gives the role
        // ":py:func:", which is not listed and keeps x; a role glued to a preceding word does not
        // start with ':' and is skipped.
        std::size_t roleStart = at;
        while (roleStart > 0 &&
               (isAlnum(text[roleStart - 1]) || text[roleStart - 1] == '-' || text[roleStart - 1] == ':')) {
            --roleStart;
        }
        if (roleStart == at || text[roleStart] != ':') continue;
        const std::size_t close = text.find('`', at + 2);
        if (close == std::string::npos) break;
        const std::string_view role(text.data() + roleStart, at + 1 - roleStart);
        if (std::find(kCodeRoles.begin(), kCodeRoles.end(), role) != kCodeRoles.end()) {
            blank(text, roleStart, close + 1);
        } else {
            // Other roles, such as ":term:`access control`", lose the role and both backticks and
            // keep their text.
            blank(text, roleStart, at + 2);
            text[close] = ' ';
        }
    }
}

// A literal block after "::" and the body of a code directive or a comment:
// the lines indented deeper than the line that opened it. Other directives
// (".. note::") lose their name and keep their prose.
void blankRestructuredBlocks(std::string& text, const std::vector<Line>& lines) {
    std::size_t blockIndent = std::string::npos;  // none open
    for (const Line& line : lines) {
        const std::size_t indent = indentOf(text, line);
        // Blank lines are skipped without closing an open block.
        if (indent == std::string::npos) continue;
        if (blockIndent != std::string::npos && indent > blockIndent) {
            blank(text, line.begin, line.end);
            continue;
        }
        blockIndent = std::string::npos;
        const std::string_view content = contentOf(text, line);
        const bool directive = content.starts_with("..");
        const std::size_t marker = content.find("::");
        // A ".." line without "::" is a comment, which also takes link targets such as ".. _name:
        // address"; "code" before the marker also matches "code-block" and "sourcecode".
        const bool codeOrComment =
            directive && (marker == std::string_view::npos || content.find("code") < marker ||
                          content.find("highlight") < marker || content.find("literalinclude") < marker);
        if (codeOrComment) {
            blank(text, line.begin, line.end);
        } else if (directive) {
            // Blanks through "::", so ".. note:: Be careful" keeps "Be careful".
            blank(text, line.begin, line.begin + indent + marker + 2);
        }
        // A paragraph line ending "::" stays; only the deeper lines below it are blanked.
        if (codeOrComment || (!directive && content.ends_with("::"))) blockIndent = indent;
    }
}

void blankRestructured(std::string& text) {
    const std::vector<Line> lines = linesOf(text);
    // Blocks come first; ``literals`` go before roles so a ":`" inside one is ignored; embedded
    // addresses `text <address>`_ go before the loop below, whose blanking of backticks would
    // remove their closing mark.
    blankRestructuredBlocks(text, lines);
    blankBetween(text, "``", "``");
    blankRestructuredRoles(text);
    blankBetween(text, "<", ">`_");
    // Every backtick is blanked; "name_" loses its '_', while an '_' followed by a letter or
    // digit, as in max_size, is never blanked.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // link marks: `text`_ and name_
        if (text[i] == '`' ||
            (text[i] == '_' && i > 0 && (isAlnum(text[i - 1]) || text[i - 1] == '`' || text[i - 1] == '_') &&
             (i + 1 == text.size() || !isAlnum(text[i + 1])))) {
            text[i] = ' ';
        }
    }
}

// Commands whose first argument is no prose.
constexpr std::array<std::string_view, 28> kNameArguments = {"label",        "ref",
                                                             "eqref",        "pageref",
                                                             "autoref",      "cref",
                                                             "Cref",         "cite",
                                                             "citep",        "citet",
                                                             "nocite",       "url",
                                                             "href",         "includegraphics",
                                                             "input",        "include",
                                                             "usepackage",   "documentclass",
                                                             "begin",        "end",
                                                             "bibliography", "bibliographystyle",
                                                             "newcommand",   "renewcommand",
                                                             "hypersetup",   "lstinline",
                                                             "path",         "hyperref"};

// Environments whose body is no prose.
constexpr std::array<std::string_view, 12> kVerbatimEnvironments = {"verbatim", "Verbatim", "lstlisting",  "minted",
                                                                    "comment",  "alltt",    "equation",    "equation*",
                                                                    "align",    "align*",   "displaymath", "math"};

// Skips the byte after each backslash, so \{ and \} do not count; on an unbalanced group it gives
// the last index, and the caller's +1 blanks to the text's end.
std::size_t closingBrace(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}' && --depth == 0) {
            return i;
        }
    }
    return text.size() - 1;
}

void blankLatexEnvironments(std::string& text) {
    for (const std::string_view name : kVerbatimEnvironments) {
        const std::string open = "\\begin{" + std::string(name) + "}";
        const std::string close = "\\end{" + std::string(name) + "}";
        blankBetween(text, open, close);
    }
}

// Runs before every other LaTeX pass, so a commented-out \begin{verbatim} or '$' cannot open a
// span; skipping the byte after a backslash keeps \% as text.
void blankLatexComments(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '%') {
            const std::size_t end = std::min(text.find('\n', i), text.size());
            blank(text, i, end);
            i = end;
        }
    }
}

void blankLatexCommands(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') continue;
        std::size_t end = i + 1;
        while (end < text.size() && ((text[end] | 0x20) >= 'a' && (text[end] | 0x20) <= 'z')) ++end;
        if (end == i + 1) {  // \\, \&, \%, ...: the sign stays
            text[i] = ' ';
            continue;
        }
        const std::string_view name(text.data() + i + 1, end - i - 1);
        if (name == "verb" && end < text.size()) {
            // The delimiter is the byte right after "verb", as in \verb|x|; without a second one
            // the rest of the text is blanked.
            const std::size_t close = text.find(text[end], end + 1);
            blank(text, i, close == std::string::npos ? text.size() : close + 1);
            i = close == std::string::npos ? text.size() : close;
            continue;
        }
        // "\textbf{Access Control}" loses only "\textbf" and keeps its argument;
        // "\section[Short]{Long}" loses the option too; "\cite[p.~3]{key}" is blanked whole, as
        // cite is listed.
        std::size_t after = end;
        if (after < text.size() && text[after] == '*') ++after;
        // Options do not nest: each ends at the first ']', and an unclosed '[' stops the search.
        while (after < text.size() && text[after] == '[') {
            const std::size_t close = text.find(']', after);
            if (close == std::string::npos) break;
            after = close + 1;
        }
        if (std::find(kNameArguments.begin(), kNameArguments.end(), name) != kNameArguments.end() &&
            after < text.size() && text[after] == '{') {
            after = closingBrace(text, after) + 1;
        }
        blank(text, i, after);
        i = after - 1;
    }
}

void blankLatex(std::string& text) {
    blankLatexComments(text);
    blankLatexEnvironments(text);
    // $$ goes before $, since "$$x$$" would otherwise pair as two empty inline spans and keep x.
    blankBetween(text, "$$", "$$");
    blankBetween(text, "\\[", "\\]");
    blankBetween(text, "\\(", "\\)");
    blankBetween(text, "$", "$");
    blankLatexCommands(text);
    // Braces of kept arguments and ~, LaTeX's unbreakable space, become spaces.
    for (char& c : text) {
        if (c == '{' || c == '}' || c == '~') c = ' ';
    }
}

// suffix must be lower case; name is lowered ASCII-wise, so "README.MD" matches ".md".
bool endsWith(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = name[name.size() - suffix.size() + i];
        if (((c >= 'A' && c <= 'Z') ? c + 32 : c) != suffix[i]) return false;
    }
    return true;
}

}  // namespace

MarkupKind markupOfName(std::string_view fileName) {
    if (endsWith(fileName, ".md") || endsWith(fileName, ".markdown")) return MarkupKind::Markdown;
    if (endsWith(fileName, ".rst") || endsWith(fileName, ".rest")) return MarkupKind::RestructuredText;
    if (endsWith(fileName, ".tex") || endsWith(fileName, ".ltx") || endsWith(fileName, ".sty")) {
        return MarkupKind::Latex;
    }
    return MarkupKind::Plain;
}

void blankMarkup(std::string& text, MarkupKind kind) {
    switch (kind) {
        case MarkupKind::Markdown: blankMarkdown(text); break;
        case MarkupKind::RestructuredText: blankRestructured(text); break;
        case MarkupKind::Latex: blankLatex(text); break;
        case MarkupKind::Plain: break;
    }
}

}  // namespace termora::explain
