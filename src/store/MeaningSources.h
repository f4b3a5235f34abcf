#pragma once
// Where each meaning of a hit comes from, for the dictionary page's filter
// by source: the built-in dictionary, or one of the user's files with the
// domain its line names; the sources a dictionary offers to choose from; and
// what of a hit a chosen source keeps. Pure rules.

#include "store/Dictionary.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace termora::sources {

struct MeaningSource {
    bool builtIn = true;
    // Of the user's meanings: the file, named from the data folder on
    // ("dictionaries/team.csv"), and the domain (UTF-8; empty for none).
    // Both empty where the dictionary does not know them.
    std::string_view file;
    std::string_view domain;
    bool operator==(const MeaningSource&) const = default;
};

// The source of each meaning of a hit, in the order of its meanings.
std::vector<MeaningSource> meaningSources(const Dictionary& dictionary, DictionaryHit hit);

enum class Kind { All, BuiltIn, YourEntries, File, Domain };

struct SourceChoice {
    Kind kind = Kind::All;
    std::string name;  // the file or the domain
    bool operator==(const SourceChoice&) const = default;
};

// What there is to choose: all sources, the built-in dictionary, the user's
// entries, each of the user's files in the order they are read, then each
// domain in alphabetical order (ASCII letter case aside).
std::vector<SourceChoice> sourceChoices(const Dictionary& dictionary);

// The choice as the page names it (UTF-8): "All Sources", "Built-in",
// "Your Entries", the file, "Domain: medicine".
std::string choiceLabel(const SourceChoice& choice);

bool admits(const SourceChoice& choice, const MeaningSource& source);

// True when the choice admits a meaning of the hit; it reads no meaning's
// text, so that a long list is filtered fast.
bool keepsHit(const Dictionary& dictionary, DictionaryHit hit, const SourceChoice& choice);

// The hit's expansion (Windows-1252) with only the meanings the choice
// admits, each with the marker the entry numbers it with, and where the
// user's meanings among them begin (npos: none of them). All Sources keeps
// the expansion as it is.
struct ChosenMeanings {
    std::string text;
    std::size_t ownFrom = std::string::npos;
    bool operator==(const ChosenMeanings&) const = default;
};
ChosenMeanings chosenMeanings(const Dictionary& dictionary, DictionaryHit hit, const SourceChoice& choice);

}  // namespace termora::sources
