#pragma once
// Dictionary texts (Windows-1252) as the widgets show them.

#include <QString>

#include <string_view>

namespace termora {

// An expansion as shown: the apostrophe placeholder becomes "'".
QString expansionText(std::string_view expansion);

// Text without blanks costs the text layout time that grows with the square
// of its length (a megabyte takes minutes), so a view lays out at most this
// many characters of a meaning: the expansion view as many as a line of the
// user's files may hold (about 10 ms), a grid cell, two lines high, and its
// tool tip far fewer, as each visible row lays its cell out at every paint.
inline constexpr qsizetype kExpansionViewLength = 10000;
inline constexpr qsizetype kGridCellLength = 500;

// The text as a view lays it out: the whole text when it holds at most
// `most` characters; else its first `most` and a line that says how many
// more there are.
QString shownText(const QString& text, qsizetype most);

// The same for an expansion, of which only the part shown is converted.
QString shownExpansion(std::string_view expansion, qsizetype most);

}  // namespace termora
