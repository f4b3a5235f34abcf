#pragma once
// The favourites written out for other programs: CSV as the favourites file
// holds them (a dictionary file again, once put into dictionaries/), and a
// Markdown table for notes and documentation. Pure rules.

#include "store/Favourites.h"

#include <string>
#include <vector>

namespace termora::favourites {

// Appends one record "KEY,MEANINGS" with its line end (CR LF), each field
// quoted where RFC 4180 asks for it.
void appendCsvRecord(std::string& text, const Favourite& favourite);

// The header "key,meaning" and a record for each favourite.
std::string csvText(const std::vector<Favourite>& favourites);

// A table with the columns Key and Meanings, one row per favourite, its
// meanings one a line (<br>). Every character that Markdown would read as
// formatting or as the table's own is escaped, so that a cell shows the
// text as it is; a line end inside a text is a blank.
std::string markdownText(const std::vector<Favourite>& favourites);

}  // namespace termora::favourites
