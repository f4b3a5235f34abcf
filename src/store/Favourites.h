#pragma once
// The user's favourites: keys kept with their meanings in an ordinary CSV
// file of the user's dictionaries (dictionaries/favourites.csv), so that
// the user's-entries loader reads it as any glossary and a team's synced
// folder carries it along. The loader leaves out a meaning an entry holds
// already, so a favourite of a built-in key adds nothing to its search
// results, and one whose key leaves the dictionary keeps its meanings.
// Pure rules: the file itself is read and written by the window.

#include <string>
#include <string_view>
#include <vector>

namespace termora::favourites {

// The favourites file in the user's data folder (given with its trailing
// separator).
std::string filePath(const std::string& dataFolder);

// A key and its meanings as the file holds them, in UTF-8, the meanings
// numbered as the dictionary numbers them ("<1> ... <2> ...").
struct Favourite {
    std::string key;
    std::string meanings;
    bool operator==(const Favourite&) const = default;
};

// The favourite of a key and its expansion as the dictionary holds them
// (Windows-1252, apostrophes as the placeholder). Meanings beyond what one
// line of a user's file may hold are left out, whole, so that the file
// stays loadable.
Favourite fromDictionary(std::string_view key, std::string_view expansion);

// The favourites the file's bytes hold, in their order. A first record
// "key,meaning" names the columns; records that cannot be read are passed
// over here (the loader names them).
std::vector<Favourite> parse(std::string bytes);

// True when a record of the bytes keeps the key (spelt exactly so).
bool isKept(std::string bytes, std::string_view key);

// The file's bytes without the records of the key; every other byte, a
// record that cannot be read included, stays as it was.
std::string withoutFavourite(std::string_view bytes, std::string_view key);

// The file's bytes with the favourite as their last record, in place of
// any earlier record of its key; a new file starts with the header.
std::string withFavourite(std::string_view bytes, const Favourite& favourite);

}  // namespace termora::favourites
