#include "explain/TextExplanation.h"

#include "explain/ContextRanking.h"
#include "explain/Definitions.h"
#include "explain/ShortFormScan.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace termora::explain {
namespace {

// The uses and definitions of one short form.
struct ShortFormFacts {
    std::vector<const Occurrence*> uses;
    std::vector<Definition> definitions;  // distinct long forms, in the text's order
    // Where each definition is made, again or for the first time, with the
    // index of its long form: the uses after it refer to that one.
    std::vector<std::pair<std::size_t, std::size_t>> madeAt;
    bool outsideCapitalsLines = false;
};

// Short forms in the order a reader looks them up: letter case ignored,
// then as written.
struct ReaderOrder {
    static char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
    bool operator()(const std::string& a, const std::string& b) const {
        const auto differ =
            std::mismatch(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return fold(x) == fold(y); });
        if (differ.first != a.end() && differ.second != b.end()) return fold(*differ.first) < fold(*differ.second);
        if (a.size() != b.size()) return a.size() < b.size();
        return a < b;
    }
};

using ShortFormsFacts = std::vector<std::pair<std::string, ShortFormFacts>>;

// Each short form's facts, in the reader's order.
ShortFormsFacts gather(std::string_view text, const std::vector<Occurrence>& occurrences) {
    ShortFormsFacts facts;
    // A text uses a few hundred short forms many times over: each use finds
    // its short form's facts by a hash, and the facts are put in order once.
    std::unordered_map<std::string_view, std::size_t> indexOf;
    for (const Occurrence& occurrence : occurrences) {
        const auto [known, added] = indexOf.try_emplace(occurrence.shortForm, facts.size());
        if (added) facts.emplace_back(occurrence.shortForm, ShortFormFacts{});
        ShortFormFacts& f = facts[known->second].second;
        f.uses.push_back(&occurrence);
        f.outsideCapitalsLines = f.outsideCapitalsLines || !occurrence.onCapitalsLine;
        if (auto definition = definitionAt(text, occurrence)) {
            const auto same = std::find_if(f.definitions.begin(), f.definitions.end(), [&](const Definition& d) {
                return sameLongForm(d.longForm, definition->longForm);
            });
            f.madeAt.emplace_back(definition->offset, static_cast<std::size_t>(same - f.definitions.begin()));
            if (same == f.definitions.end()) f.definitions.push_back(std::move(*definition));
        }
    }
    std::erase_if(
        facts, [](const auto& item) { return !item.second.outsideCapitalsLines && item.second.definitions.empty(); });
    std::sort(facts.begin(), facts.end(), [](const auto& a, const auto& b) { return ReaderOrder()(a.first, b.first); });
    return facts;
}

// The definition a use refers to: the last one made before it, or the first.
std::size_t definitionFor(const ShortFormFacts& facts, std::size_t offset) {
    std::size_t chosen = 0;
    for (const auto& [at, index] : facts.madeAt) {
        if (at > offset) break;
        chosen = index;
    }
    return chosen;
}

}  // namespace

Glossary explainText(std::string_view text, const MeaningSource& source) {
    return *explainText(text, source, [](std::size_t, std::size_t) { return true; });
}

std::optional<Glossary> explainText(std::string_view text, const MeaningSource& source,
                                    const ExplainProgress& progress) {
    const std::vector<Occurrence> occurrences = findShortForms(text);
    const auto facts = gather(text, occurrences);
    const std::size_t steps = 2 * facts.size();
    std::size_t done = 0;
    if (!progress(done, steps)) return std::nullopt;

    std::vector<std::vector<DictionaryMeaning>> meanings;
    meanings.reserve(facts.size());
    std::vector<const std::vector<DictionaryMeaning>*> lists;
    for (const auto& [shortForm, f] : facts) {
        meanings.push_back(source.meaningsOf(shortForm));
        lists.push_back(&meanings.back());
        if (!progress(++done, steps)) return std::nullopt;
    }
    ContextRanking ranking(lists);
    std::vector<std::string> shortForms;
    for (const auto& item : facts) shortForms.push_back(item.first);
    ranking.readText(text, shortForms);

    Glossary glossary;
    std::size_t index = 0;
    for (const auto& [shortForm, f] : facts) {
        const std::vector<DictionaryMeaning>& held = meanings[index++];
        std::vector<RankedMeaning> ranked = ranking.rank(held, shortForm);
        if (!progress(++done, steps)) return std::nullopt;
        if (f.definitions.empty()) {
            GlossaryEntry entry;
            entry.shortForm = shortForm;
            if (ranked.empty()) {
                entry.from = MeaningFrom::NotFound;
                entry.origin = "not found";
                entry.suggestions = source.suggestionsFor(shortForm);
            } else {
                entry.from = MeaningFrom::Dictionary;
                entry.meaning = ranked.front().text;
                entry.origin = ranked.front().origin;
            }
            entry.meanings = std::move(ranked);
            for (const Occurrence* use : f.uses) entry.uses.push_back(use->use);
            glossary.entries.push_back(std::move(entry));
            continue;
        }
        const std::size_t first = glossary.entries.size();
        for (const Definition& definition : f.definitions) {
            GlossaryEntry entry;
            entry.shortForm = shortForm;
            entry.from = MeaningFrom::Text;
            entry.meaning = definition.longForm;
            entry.definedAtLine = definition.line;
            entry.origin = "defined in the text, line " + std::to_string(definition.line);
            entry.meanings = ranked;
            glossary.entries.push_back(std::move(entry));
        }
        for (const Occurrence* use : f.uses) {
            glossary.entries[first + definitionFor(f, use->use.offset)].uses.push_back(use->use);
        }
    }
    return glossary;
}

}  // namespace termora::explain
