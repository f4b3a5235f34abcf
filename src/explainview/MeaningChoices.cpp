#include "explainview/MeaningChoices.h"

namespace termora::explainview {

std::vector<MeaningChoice> meaningChoices(const explain::GlossaryEntry& entry) {
    std::vector<MeaningChoice> choices;
    if (entry.from == explain::MeaningFrom::NotFound) return choices;
    if (entry.from == explain::MeaningFrom::Text) choices.push_back({entry.meaning, entry.origin});
    for (const explain::RankedMeaning& meaning : entry.meanings) choices.push_back({meaning.text, meaning.origin});
    return choices;
}

explain::GlossaryEntry withChoice(const explain::GlossaryEntry& original, std::size_t index) {
    const std::vector<MeaningChoice> choices = meaningChoices(original);
    if (index >= choices.size()) return original;
    explain::GlossaryEntry entry = original;
    entry.meaning = choices[index].text;
    entry.origin = choices[index].origin;
    // A dictionary meaning picked over the text's definition is no longer
    // the text's own: the writers' formats and "add to my entries" say so.
    const bool definition = original.from == explain::MeaningFrom::Text && index == 0;
    entry.from = definition ? explain::MeaningFrom::Text : explain::MeaningFrom::Dictionary;
    return entry;
}

}  // namespace termora::explainview
