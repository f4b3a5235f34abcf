#include "search/TypedTerm.h"

#include "platform/Windows1252.h"
#include "search/SearchMethod.h"

#include <array>
#include <cstdint>
#include <unordered_set>

namespace termora {
namespace {

// What is taken from around a term: blanks (the no-break space too), quotes
// straight and typographic, brackets and the marks that end or break up a
// sentence, in Windows-1252.
constexpr std::string_view kAround =
    " \t\n\r\v\f\xa0"
    "\"'`\x82\x84\x8b\x91\x92\x93\x94\x9b\xab\xb4\xbb"
    "()[]{}<>"
    ".,;:!?\x85\xa1\xbf";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kAround);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kAround) - first + 1);
}

std::string withoutFullStops(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != '.') out += c;
    }
    return out;
}

bool isCapital(unsigned char c) { return cp1252::foldCase(c) != c; }

// The small letters of Windows-1252: a to z, the accented ones and those
// without a capital (sharp s).
bool isSmallLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || c == 0x83 || c == 0x9a || c == 0x9c || c == 0x9e || (c >= 0xdf && c != 0xf7);
}

// The singular of a plural or possessive of capitals, or nothing.
std::string_view singularOf(std::string_view text) {
    std::string_view stem;
    if (text.ends_with("'s") || text.ends_with("\x92s")) {
        stem = text.substr(0, text.size() - 2);
    } else if (text.ends_with('s')) {
        stem = text.substr(0, text.size() - 1);
    }
    if (stem.size() < 2) return {};
    bool capital = false;
    for (const char c : stem) {
        const auto byte = static_cast<unsigned char>(c);
        if (isSmallLetter(byte)) return {};
        capital = capital || isCapital(byte);
    }
    return capital ? stem : std::string_view();
}

TermReading readingOf(std::string_view text) {
    TermReading reading;
    if (const std::string_view singular = singularOf(text); !singular.empty()) reading.texts.emplace_back(singular);
    reading.texts.emplace_back(text);
    return reading;
}

void addReading(std::vector<TermReading>& readings, std::string_view text) {
    if (text.empty()) return;
    TermReading reading = readingOf(text);
    for (const TermReading& before : readings) {
        if (before == reading) return;
    }
    readings.push_back(std::move(reading));
}

std::string noteFor(std::string_view typed, const std::vector<std::string>& searched) {
    if (searched.size() == 1 && searched.front() == typed) return {};
    std::string note = "Showing results for ";
    for (std::size_t i = 0; i < searched.size(); ++i) {
        if (i > 0) note += i + 1 == searched.size() ? " and " : ", ";
        note += searched[i];
    }
    return note;
}

}  // namespace

std::vector<TermReading> termReadings(std::string_view typed) {
    std::vector<TermReading> readings;
    // A term of question marks alone is a pattern of them, no question.
    if (const std::size_t lastAsked = typed.find_last_not_of('?'); lastAsked != std::string_view::npos) {
        addReading(readings, typed.substr(0, lastAsked + 1));
    }
    addReading(readings, typed);
    const std::string_view bare = trimmed(typed);
    addReading(readings, bare);
    addReading(readings, withoutFullStops(bare));
    // The code that lists the whole dictionary works only as typed: "27041995 "
    // or "27041995?" is no request for every record.
    std::erase_if(readings, [&](const TermReading& reading) {
        return reading.texts.front() == kFullListingCode && typed != kFullListingCode;
    });
    return readings;
}

ForgivingResult findForgiving(std::string_view typed, const TextSearch& search) {
    for (const TermReading& reading : termReadings(typed)) {
        // The hits of one text are each once already: a term that finds
        // thousands of keys ("a" in Related) is not passed through a set.
        if (reading.texts.size() == 1) {
            std::vector<DictionaryHit> hits = search(reading.texts.front());
            if (hits.empty()) continue;
            return {std::move(hits), reading.texts, noteFor(typed, reading.texts)};
        }
        ForgivingResult result;
        std::unordered_set<std::uint64_t> shown;
        for (const std::string& text : reading.texts) {
            const std::vector<DictionaryHit> hits = search(text);
            if (hits.empty()) continue;
            result.searched.push_back(text);
            for (const DictionaryHit hit : hits) {
                if (shown.insert(std::uint64_t{hit.own} << 32 | hit.record).second) result.hits.push_back(hit);
            }
        }
        if (!result.hits.empty()) {
            result.note = noteFor(typed, result.searched);
            return result;
        }
    }
    return {};
}

}  // namespace termora
