#pragma once
// A text's glossary: every abbreviation it uses, where, and what it means
// there.

#include <cstddef>
#include <string>
#include <vector>

namespace termora::explain {

// Where a short form is written: its bytes in the text (UTF-8) and its line
// and column (both from 1; the column counts characters).
struct Use {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::size_t line = 0;
    std::size_t column = 0;
};

// A short form the text defines itself ("Discretionary Access Control
// (DAC)"): the long form as written, where the definition stands.
struct Definition {
    std::string shortForm;
    std::string longForm;
    std::size_t offset = 0;
    std::size_t line = 0;
};

// A dictionary meaning ranked for the text: the words it shares with the
// text, the weightiest first (why it stands where it stands).
struct RankedMeaning {
    std::string text;
    std::string origin;
    std::vector<std::string> sharedWords;
    double score = 0;
    std::size_t dictionaryPosition = 0;  // where the dictionary's own order has it (0: first)
};

enum class MeaningFrom { Text, Dictionary, NotFound };

// One row of the glossary. A short form defined twice differently has a row
// for each definition, each with the uses after it.
struct GlossaryEntry {
    std::string shortForm;
    MeaningFrom from = MeaningFrom::NotFound;
    std::string meaning;                   // the definition's long form, the first ranked meaning, or empty
    std::string origin;                    // where the meaning comes from, in words ("defined in the text, line 3")
    std::size_t definedAtLine = 0;         // for a definition
    std::vector<RankedMeaning> meanings;   // the dictionary's, ranked (also beside a definition)
    std::vector<std::string> suggestions;  // the nearest keys when nothing was found
    std::vector<Use> uses;
};

struct Glossary {
    std::vector<GlossaryEntry> entries;  // by short form (letter case ignored), then by definition
};

}  // namespace termora::explain
