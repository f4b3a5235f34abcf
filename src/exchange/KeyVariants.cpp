/*
 * Builds the extra spellings of a key from four makers, each giving an empty string when its rule
 * does not fit. keyVariants drops empty results, ones equal to the key and repeats, keeping the
 * first of each in the order stripped, dotted, plural, lowered.
 */
#include "exchange/KeyVariants.h"

#include "exchange/LetterCase.h"
#include "store/KeyRules.h"

#include <algorithm>

namespace termora::exchange {
namespace {

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string dotted(std::string_view key) {
    // Two to eight bytes, all A to Z: "ASAP" gives "A.S.A.P."; a key with a digit or small letter
    // gives nothing.
    if (key.size() < 2 || key.size() > 8 || !std::all_of(key.begin(), key.end(), isCapital)) return {};
    std::string spelt;
    for (const char c : key) (spelt += c) += '.';
    return spelt;
}

std::string plural(std::string_view key) {
    if (key.size() < 2 || !std::any_of(key.begin(), key.end(), isCapital)) return {};
    const char last = key.back();
    // "ATM" and "PC2" take an "s"; "PCS" and "ATm" give nothing.
    if (!(isCapital(last) && last != 'S') && !isDigit(last)) return {};
    return std::string(key) + 's';
}

// StarDict finds words ignoring the case of A to Z only: "üv" finds "ÜV"
// through this variant.
std::string lowered(std::string_view key) {
    std::string spelt = lowerLetters(key);
    // When lowering changes only A to Z, StarDict already finds the key, so none is made: "Abc"
    // gives nothing, "ÜV" gives "üv".
    return lowerAsciiLetters(spelt) == lowerAsciiLetters(key) ? std::string() : spelt;
}

}  // namespace

std::vector<std::string> keyVariants(std::string_view key) {
    std::vector<std::string> variants;
    for (std::string variant : {StripKey(key), dotted(key), plural(key), lowered(key)}) {
        if (variant.empty() || variant == key) continue;
        if (std::find(variants.begin(), variants.end(), variant) != variants.end()) continue;
        variants.push_back(std::move(variant));
    }
    return variants;
}

}  // namespace termora::exchange
