#pragma once
// The user's favourites file (store/Favourites.h) as the window reads and
// changes it. Every change reads the file as it is at that moment, changes
// that and writes it through a new file renamed over it, so that favourites
// kept meanwhile elsewhere (another window, a synced folder) and lines the
// program cannot read are never lost; a file that cannot be read is left as
// it is and the change refused.

#include "store/Favourites.h"

#include <QString>

#include <string_view>
#include <vector>

namespace termora::favourites {

// The favourites file of the user's data folder.
QString userFilePath();

// The favourites the file holds; none while it does not exist. Throws
// UserError when it cannot be read.
std::vector<Favourite> read(const QString& path);

// True when the file keeps the key (UTF-8); false also when the file
// cannot be read, which a change then reports.
bool holds(const QString& path, std::string_view key);

// Keeps the favourite, or removes the records of a key, making the folder
// when it is missing. Throws UserError when the file cannot be read or
// written; it is then as it was.
void keep(const QString& path, const Favourite& favourite);
void remove(const QString& path, std::string_view key);

}  // namespace termora::favourites
