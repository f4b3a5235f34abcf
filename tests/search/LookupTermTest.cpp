// The rule a term must keep to be looked up, which the window's command
// line, the hand-over and the desktop's search share.

#include "search/LookupTerm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace termora {
namespace {

TEST(LookupTerm, RefusesBrokenTextControlCharactersAndLengthInCharacters) {
    const std::string euros = [] {
        std::string text;
        for (std::size_t i = 0; i < kMaxTermLength; ++i) text += "\xe2\x82\xac";
        return text;
    }();
    const struct {
        std::string term;
        std::optional<std::string> problem;
    } cases[] = {
        {"RAM", std::nullopt},
        {"", std::nullopt},
        {euros, std::nullopt},  // 256 characters in 768 bytes
        {euros + "x", "is longer than 256 characters"},
        {"a\nb", "holds a control character (U+000A)"},
        {"a\x7f", "holds a control character (U+007F)"},
        {"a\xc2\x85", "holds a control character (U+0085)"},
        {"\xed\xa0\x80", "is not valid UTF-8"},  // an encoded surrogate
        {"\xc0\xaf", "is not valid UTF-8"},      // overlong
    };
    for (const auto& c : cases) EXPECT_EQ(termProblem(c.term), c.problem) << c.term;
}

}  // namespace
}  // namespace termora
