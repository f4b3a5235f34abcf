/*
 * Works out where each meaning of a hit came from, and filters hits and meanings by a chosen
 * source. In a hit of the user's set, the meanings from the user's first marker on are the user's;
 * they are paired in turn with the record's origins, which give file and domain. The choices list
 * the fixed kinds first, then the user's files, then the domains sorted ignoring case.
 */
#include "store/MeaningSources.h"

#include "store/KeyRules.h"
#include "store/Meanings.h"

#include <algorithm>

namespace termora::sources {

std::vector<MeaningSource> meaningSources(const Dictionary& dictionary, DictionaryHit hit) {
    const std::string_view expansion = dictionary.expansion(hit);
    const std::vector<std::string_view> meanings = splitMeanings(expansion);
    // Sources start default-built, one per meaning; a built-in hit returns them untouched.
    std::vector<MeaningSource> sources(meanings.size());
    if (!hit.own) return sources;
    const OwnEntries& own = *dictionary.own();
    const std::span<const MeaningOrigin> origins = own.originsOf(hit.record);
    const std::size_t ownFrom = own.ownMeaningsFrom(hit.record);
    std::size_t next = 0;  // the origin of the next meaning of the user's
    for (std::size_t m = 0; m < meanings.size(); ++m) {
        // A meaning begins at or after its marker, so the user's begin
        // after where their first marker stands.
        if (std::size_t(meanings[m].data() - expansion.data()) < ownFrom) continue;
        MeaningSource& source = sources[m];
        source.builtIn = false;
        // Origins go to the user's meanings in order; meanings past the last origin are the user's
        // but keep their default file and domain.
        if (next >= origins.size()) continue;
        const MeaningOrigin origin = origins[next++];
        source.file = own.fileOf(origin);
        source.domain = own.domainOf(origin);
    }
    return sources;
}

std::vector<SourceChoice> sourceChoices(const Dictionary& dictionary) {
    std::vector<SourceChoice> choices = {{Kind::All, {}}, {Kind::BuiltIn, {}}, {Kind::YourEntries, {}}};
    if (const OwnEntries* own = dictionary.own()) {
        for (const std::string& file : own->files()) choices.push_back({Kind::File, file});
        std::vector<std::string> domains = own->domains();
        // Domains sort by their lowered letters, with the raw text breaking ties: alpha, Beta,
        // beta.
        std::sort(domains.begin(), domains.end(), [](const std::string& a, const std::string& b) {
            return std::pair(lowerAsciiLetters(a), a) < std::pair(lowerAsciiLetters(b), b);
        });
        for (std::string& domain : domains) choices.push_back({Kind::Domain, std::move(domain)});
    }
    return choices;
}

std::string choiceLabel(const SourceChoice& choice) {
    switch (choice.kind) {
        case Kind::All: return "All Sources";
        case Kind::BuiltIn: return "Built-in";
        case Kind::YourEntries: return "Your Entries";
        case Kind::File: return choice.name;
        case Kind::Domain: return "Domain: " + choice.name;
    }
    return {};
}

bool admits(const SourceChoice& choice, const MeaningSource& source) {
    switch (choice.kind) {
        case Kind::All: return true;
        case Kind::BuiltIn: return source.builtIn;
        case Kind::YourEntries: return !source.builtIn;
        case Kind::File: return !source.builtIn && source.file == choice.name;
        case Kind::Domain: return !source.builtIn && source.domain == choice.name;
    }
    return false;
}

bool keepsHit(const Dictionary& dictionary, DictionaryHit hit, const SourceChoice& choice) {
    if (choice.kind == Kind::All) return true;
    // A built-in hit holds only built-in meanings, so it stays only for the built-in choice.
    if (!hit.own) return choice.kind == Kind::BuiltIn;
    const OwnEntries& own = *dictionary.own();
    // Every entry of the user's set holds a meaning of the user's; one that
    // joins a built-in entry holds built-in meanings before them.
    if (choice.kind == Kind::BuiltIn) return own.replacedRecord(hit.record).has_value();
    if (choice.kind == Kind::YourEntries) return true;
    const std::span<const MeaningOrigin> origins = own.originsOf(hit.record);
    // A file or domain choice keeps the hit when any of its origins names the chosen file or
    // domain.
    return std::any_of(origins.begin(), origins.end(), [&](const MeaningOrigin& origin) {
        return choice.kind == Kind::File ? own.fileOf(origin) == choice.name : own.domainOf(origin) == choice.name;
    });
}

ChosenMeanings chosenMeanings(const Dictionary& dictionary, DictionaryHit hit, const SourceChoice& choice) {
    const std::string_view expansion = dictionary.expansion(hit);
    // All keeps the expansion whole, with the user's start as the dictionary gives it.
    if (choice.kind == Kind::All) return {std::string(expansion), dictionary.ownMeaningsFrom(hit)};
    const std::vector<std::string_view> meanings = splitMeanings(expansion);
    const std::vector<MeaningSource> sources = meaningSources(dictionary, hit);
    ChosenMeanings chosen;
    for (std::size_t m = 0; m < meanings.size(); ++m) {
        if (!admits(choice, sources[m])) continue;
        // The meaning with the marker before it: from the blank after the
        // meaning before on.
        const std::size_t from =
            m == 0 ? 0 : std::size_t(meanings[m - 1].data() + meanings[m - 1].size() - expansion.data()) + 1;
        const std::size_t to = std::size_t(meanings[m].data() + meanings[m].size() - expansion.data());
        // Kept pieces are joined by one blank, since the blank before each was left out of its
        // piece.
        if (!chosen.text.empty()) chosen.text += ' ';
        // ownFrom marks the start of the first kept meaning of the user's, its marker included; it
        // stays npos while none has been kept.
        if (!sources[m].builtIn && chosen.ownFrom == std::string::npos) chosen.ownFrom = chosen.text.size();
        chosen.text += expansion.substr(from, to - from);
    }
    return chosen;
}

}  // namespace termora::sources
