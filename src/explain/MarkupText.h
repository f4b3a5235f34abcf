#pragma once
// Markup that is no prose, blanked out of a text before its abbreviations
// are sought: code, addresses, commands and marks become spaces, so that
// every remaining word keeps its line and column in the file as written.
//   Markdown: fenced and indented code, `code`, link addresses, HTML tags
//     and comments, emphasis marks (_TCP_, **DNS**).
//   reStructuredText: literal blocks after "::", code directives, ``code``,
//     code roles (:file:, :envvar:, ...), the marks of other roles and of
//     links, comments.
//   LaTeX: comments, verbatim environments and \verb, math, command names,
//     the arguments of commands that hold no prose (\label, \ref, \cite,
//     \url, \usepackage, \begin, ...), braces.

#include <string>
#include <string_view>

namespace termora::explain {

enum class MarkupKind { Plain, Markdown, RestructuredText, Latex };

// The kind a file's name says (.md, .markdown, .rst, .tex, .ltx, .sty);
// plain text for any other.
MarkupKind markupOfName(std::string_view fileName);

// Blanks the markup in place. A character of several bytes keeps its
// continuation bytes, so columns, counted in characters, stay as they were.
void blankMarkup(std::string& text, MarkupKind kind);

}  // namespace termora::explain
