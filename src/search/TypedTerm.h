#pragma once
// A term as people type it or select it in a page, searched so that the way
// it is written does not hide its entry: the quotes, brackets and full stop
// around a selected word, a plural or possessive of an abbreviation (ATMs,
// API's), an abbreviation written with full stops (A.S.A.P.). Every way
// into the dictionary searches a typed term through findForgiving, so each
// reads it alike. Plain C++ on Windows-1252 bytes.

#include "store/Dictionary.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace termora {

// One way of reading a typed term: the texts searched for it, in order.
// The hits of each text follow those of the texts before it, each hit once.
struct TermReading {
    std::vector<std::string> texts;
    bool operator==(const TermReading&) const = default;
};

// The readings of a typed term, of which the first that finds anything is
// shown:
// 1. the term without the question marks at its end ("ATM?" asks what ATM
//    is): in Exact and Related, where "?" is a wildcard, a last one only
//    asks the key to be a character longer, and in every method the term
//    without it finds all that the term with it finds;
// 2. the term as typed, so that every search that found something before
//    finds the same ("[2]", "<12>", "atm." and "e " included);
// 3. the term without the blanks, quotes (straight and typographic),
//    brackets and sentence punctuation around it;
// 4. that without its full stops: "A.S.A.P." is read as "ASAP".
// In each, a plural or possessive of capitals ("ATMs", "API's", "URLs": a
// lower-case "s" or "'s" after two characters or more, with a capital letter
// and no lower-case one) is read as its singular first, then as written;
// "ATMS" in capitals stays as it is. A reading that is one read before is
// left out, and so is an empty one; an empty term has none. The code that
// lists the whole dictionary is read only as typed.
std::vector<TermReading> termReadings(std::string_view typed);

// What the search for a typed term found: the hits of the first reading that
// found any, the texts of that reading that found some, and what to say
// about them (Windows-1252): empty when only the term as typed found them,
// else "Showing results for " and those texts ("ASAP", "ATM and ATMs").
struct ForgivingResult {
    std::vector<DictionaryHit> hits;
    std::vector<std::string> searched;
    std::string note;
};

// The hits of one text, by the search method chosen.
using TextSearch = std::function<std::vector<DictionaryHit>(std::string_view text)>;

ForgivingResult findForgiving(std::string_view typed, const TextSearch& search);

}  // namespace termora
