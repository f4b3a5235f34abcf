#pragma once
// Wildcards in the text of an Exact or Related search: "*" stands for any
// run of characters, none included, and "?" for exactly one. Plain C++ on
// Windows-1252 bytes, where one byte is one character.

#include <string_view>
#include <vector>

namespace termora {

// True when the text holds "*" or "?".
bool hasWildcards(std::string_view text);

// A search text with wildcards, taken apart once and tried on many keys.
// Both searches let anything follow what the text matches (Exact finds the
// keys beginning with the text, Related those holding it), so the pieces
// between the stars can be found one after another, each at its first place.
class WildcardPattern {
public:
    // The pattern must outlive this.
    explicit WildcardPattern(std::string_view pattern);

    // True when text begins with what the pattern matches (Exact).
    bool matchesStartOf(std::string_view text) const;
    // True when text holds what the pattern matches anywhere (Related).
    bool occursIn(std::string_view text) const;

    // The longest run of the pattern without a wildcard (the first of equal
    // ones): every text that the pattern occurs in holds it, so a scan for it
    // finds every candidate. Empty when the pattern is wildcards only.
    std::string_view longestLiteralRun() const { return m_longestRun; }

    // The fewest characters a text that the pattern occurs in holds: one for
    // each character of the pattern but the stars. For a pattern of
    // wildcards only, a text holds it, at its start too, exactly when it is
    // that long.
    std::size_t shortestMatch() const { return m_shortestMatch; }

private:
    // Whether the pieces from the given one on follow one another in text
    // from position from on.
    bool piecesFollow(std::string_view text, std::size_t piece, std::size_t from) const;

    // The runs between the stars, in order, none empty; each may hold "?".
    std::vector<std::string_view> m_pieces;
    bool m_startsWithStar = false;
    std::string_view m_longestRun;
    std::size_t m_shortestMatch = 0;
};

}  // namespace termora
