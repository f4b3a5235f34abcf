/*
 * Splits a pattern at its stars into pieces that may hold "?". It matches by finding each piece at
 * its first place after the one before. matchesStartOf ties the first piece to position 0 unless
 * the pattern opens with a star. occursIn lets every piece float.
 */
#include "search/Wildcards.h"

#include <cstddef>

namespace termora {
namespace {

// Whether the piece matches the text's bytes at position at.
bool pieceMatchesAt(std::string_view text, std::size_t at, std::string_view piece) {
    // Compares with the room left after at, which needs at to be at most text.size(); every caller
    // keeps to that.
    if (piece.size() > text.size() - at) return false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] != '?' && piece[i] != text[at + i]) return false;
    }
    return true;
}

}  // namespace

bool hasWildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

WildcardPattern::WildcardPattern(std::string_view pattern) : m_startsWithStar(pattern.starts_with('*')) {
    // Runs of stars give empty runs, which are skipped. For "a**b?": at 0 gives piece "a", at 2
    // gives nothing, at 3 gives "b?", and at 6 the loop ends.
    for (std::size_t at = 0; at <= pattern.size();) {
        const std::size_t star = std::min(pattern.find('*', at), pattern.size());
        if (star > at) m_pieces.push_back(pattern.substr(at, star - at));
        at = star + 1;
    }
    for (const std::string_view piece : m_pieces) {
        // Each "?" counts as one character: "a*b?" needs 3.
        m_shortestMatch += piece.size();
        for (std::size_t at = 0; at < piece.size();) {
            const std::size_t mark = std::min(piece.find('?', at), piece.size());
            // Strictly longer only, so the first of equal runs stays.
            if (mark - at > m_longestRun.size()) m_longestRun = piece.substr(at, mark - at);
            at = mark + 1;
        }
    }
}

bool WildcardPattern::matchesStartOf(std::string_view text) const {
    // With no pieces (only stars, or empty), piecesFollow finds nothing to look for and returns
    // true.
    if (m_startsWithStar || m_pieces.empty()) return piecesFollow(text, 0, 0);
    return pieceMatchesAt(text, 0, m_pieces.front()) && piecesFollow(text, 1, m_pieces.front().size());
}

bool WildcardPattern::occursIn(std::string_view text) const { return piecesFollow(text, 0, 0); }

bool WildcardPattern::piecesFollow(std::string_view text, std::size_t piece, std::size_t from) const {
    // The first place of each piece leaves the most room for the next: no
    // piece needs to be tried further on.
    for (; piece < m_pieces.size(); ++piece) {
        const std::string_view wanted = m_pieces[piece];
        std::size_t at = from;
        while (at + wanted.size() <= text.size() && !pieceMatchesAt(text, at, wanted)) ++at;
        if (at + wanted.size() > text.size()) return false;
        from = at + wanted.size();
    }
    return true;
}

}  // namespace termora
