#include "search/Wildcards.h"

#include <gtest/gtest.h>

#include <string>

namespace termora {
namespace {

// Where a pattern matches: at the start of the text (Exact) and anywhere in
// it (Related); anything may follow in both.
TEST(WildcardPattern, MatchesAtTheStartAndAnywhere) {
    const struct {
        const char* text;
        const char* pattern;
        bool atStart;
        bool anywhere;
    } cases[] = {
        {"abc", "abc", true, true},
        {"abc", "ab", true, true},  // what follows is free
        {"abc", "bc", false, true},
        {"abc", "abcd", false, false},
        {"abc", "a?c", true, true},
        {"ac", "a?c", false, false},  // "?" takes exactly one character
        {"abbc", "a?c", false, false},
        {"xabc", "a?c", false, true},
        {"abc", "???", true, true},
        {"abc", "????", false, false},
        {"", "?", false, false},
        {"abc", "*", true, true},
        {"", "*", true, true},
        {"abc", "**", true, true},
        {"abc", "*c", true, true},  // a star first: anywhere, at the start too
        {"abc", "a*c", true, true},
        {"ac", "a*c", true, true},  // "*" takes nothing as well
        {"abc", "b*c", false, true},
        {"abc", "a*b*c", true, true},
        {"abc", "c*a", false, false},  // the pieces in their order
        {"abca", "c*a", false, true},
        {"abc", "?*?*?", true, true},
        {"ab", "?*?*?", false, false},
        // Each piece at its first place still leaves room for the next.
        {"abcbc", "b*bc", false, true},
        {"mississippi", "m*iss*ppi", true, true},
        {"mississippi", "m*issi*iss", false, false},
        {"aaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*b", true, true},
        {"aaaaaaaaaaaaaaaaaaaaaa", "*a*a*a*a*b", false, false},
        // Every other byte stands for itself: signs, blanks, brackets,
        // Windows-1252 letters, and "*" and "?" in the text.
        {"atm [2]", "atm ?2?", true, true},
        {"b&w", "b?w", true, true},
        {"\xe9tat", "?tat", true, true},
        {"\xe9tat", "\xc9tat", false, false},
        {"wtf?", "wtf?", true, true},
        {"wtf*", "wtf?", true, true},
        {"a*b", "a*b", true, true},
    };
    for (const auto& c : cases) {
        const WildcardPattern pattern(c.pattern);
        EXPECT_EQ(pattern.matchesStartOf(c.text), c.atStart) << "'" << c.text << "' '" << c.pattern << "'";
        EXPECT_EQ(pattern.occursIn(c.text), c.anywhere) << "'" << c.text << "' '" << c.pattern << "'";
    }
    // A zero byte is a byte like any other.
    EXPECT_TRUE(WildcardPattern("a?b").matchesStartOf(std::string("a\0b", 3)));
    EXPECT_FALSE(WildcardPattern(std::string_view("a\0b", 3)).matchesStartOf("axb"));
}

TEST(WildcardPattern, ShortestMatch) {
    EXPECT_EQ(WildcardPattern("").shortestMatch(), 0u);
    EXPECT_EQ(WildcardPattern("**").shortestMatch(), 0u);
    EXPECT_EQ(WildcardPattern("?*??").shortestMatch(), 3u);
    EXPECT_EQ(WildcardPattern("a*b?c").shortestMatch(), 4u);
}

TEST(WildcardPattern, LongestLiteralRun) {
    const struct {
        const char* pattern;
        const char* run;
    } cases[] = {
        {"", ""},         {"*", ""},       {"?*?", ""},          {"abc", "abc"}, {"a*bcd?ef", "bcd"},
        {"ab*cd", "ab"},  // the first of equal runs
        {"*x", "x"},      {"abc?", "abc"}, {"?a?bb?ccc", "ccc"},
    };
    for (const auto& c : cases) EXPECT_EQ(WildcardPattern(c.pattern).longestLiteralRun(), c.run) << c.pattern;
}

TEST(WildcardPattern, HasWildcards) {
    EXPECT_FALSE(hasWildcards(""));
    EXPECT_FALSE(hasWildcards("ATM [2]"));
    EXPECT_TRUE(hasWildcards("AT?"));
    EXPECT_TRUE(hasWildcards("*"));
}

}  // namespace
}  // namespace termora
