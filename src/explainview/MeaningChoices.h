#pragma once
// The meanings a reader may pick for one row of a text's glossary: the
// text's own definition first (when it makes one), then the dictionary's
// meanings as ranked for the text. Picking one makes it the row's meaning
// in what is exported.

#include "explain/Glossary.h"

#include <cstddef>
#include <vector>

namespace termora::explainview {

struct MeaningChoice {
    std::string text;
    std::string origin;  // "defined in the text, line 3", "dictionary", "your entries"
};

// Nothing for a short form that was not found.
std::vector<MeaningChoice> meaningChoices(const explain::GlossaryEntry& entry);

// The entry with its meaning taken from the choice at index (of
// meaningChoices(original)); an index beyond them leaves it as it was.
explain::GlossaryEntry withChoice(const explain::GlossaryEntry& original, std::size_t index);

}  // namespace termora::explainview
