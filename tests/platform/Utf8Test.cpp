/*
 * Tests the UTF-8 helpers: telling whether text is well formed, decoding one character at a moving
 * position, counting and cutting by characters, encoding a scalar, and escaping text for messages.
 * Each broken form the checker refuses is listed beside well-formed text of every length.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace termora {
namespace {

TEST(Utf8, TellsWellFormedTextFromBrokenText) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"C\xc3\xb4te d'Ivoire", true},
        {"\xe2\x82\xac \xf0\x9d\x84\x9e", true},  // three and four bytes
        {"\xf4\x8f\xbf\xbf", true},                // the last scalar
        {"x\xff", false},                          // no UTF-8 at all
        {"\xc3", false},                           // cut short at the end
        {"\xe2\x82", false},
        {"\xc3x", false},          // a continuation missing inside
        {"\xa9", false},           // a stray continuation
        {"\xc0\xaf", false},       // overlong
        {"\xe0\x80\xaf", false},   // overlong in three bytes
        {"\xed\xa0\x80", false},   // a surrogate
        {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
    };
    // The text is streamed on failure so that the failing case is named in the output.
    for (const auto& c : cases) EXPECT_EQ(utf8::isValid(c.text), c.valid) << c.text;
}

// decode advances pos past one character. On a broken byte it returns nullopt and moves on by one
// byte, so the next call resumes. Traced here: 'a' moves pos 0→1, the two-byte character moves it
// 1→3, the stray byte 3→4, and the three-byte character 4→7, which is the size.
TEST(Utf8, DecodesOneCharacterAndStepsOverABrokenByte) {
    const std::string text = "a\xc3\xa9\xff\xe2\x82\xac";
    std::size_t pos = 0;
    EXPECT_EQ(utf8::decode(text, pos), U'a');
    EXPECT_EQ(utf8::decode(text, pos), U'\u00e9');
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(utf8::decode(text, pos), std::nullopt);
    EXPECT_EQ(pos, 4u);
    EXPECT_EQ(utf8::decode(text, pos), U'\u20ac');
    EXPECT_EQ(pos, text.size());
}

// prefix counts characters, not bytes. prefix(text, 3) is the first five bytes, and a count past
// the end gives the whole text.
TEST(Utf8, CountsAndCutsByCharacters) {
    const std::string text = "\xe2\x82\xac" "ab\xf0\x9d\x84\x9e";  // 4 characters in 9 bytes
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::length(""), 0u);
    EXPECT_EQ(utf8::prefix(text, 0), "");
    EXPECT_EQ(utf8::prefix(text, 1), "\xe2\x82\xac");
    EXPECT_EQ(utf8::prefix(text, 3), "\xe2\x82\xac" "ab");
    EXPECT_EQ(utf8::prefix(text, 4), text);
    EXPECT_EQ(utf8::prefix(text, 40), text);
}

// One scalar of each encoded length, one to four bytes, must decode back from what append wrote
// and use up exactly those bytes.
TEST(Utf8, EncodesEveryLength) {
    for (const char32_t scalar : {U'A', U'\u00e9', U'\u20ac', U'\U0001d11e'}) {
        std::string text;
        utf8::append(text, scalar);
        std::size_t pos = 0;
        EXPECT_EQ(utf8::decode(text, pos), scalar);
        EXPECT_EQ(pos, text.size());
    }
}

TEST(Utf8, MessagesShowControlCharactersAndBrokenBytesEscaped) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"plain caf\xc3\xa9", "plain caf\xc3\xa9"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd"},
        {"del\x7f", "del\\x7f"},
        {"next line \xc2\x85", "next line \\u0085"},
        {"\xff\xc3", "\\xff\\xc3"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::printable(c.text), c.shown) << c.text;
    EXPECT_EQ(utf8::codeOf(U'\x1b'), "U+001B");
    EXPECT_EQ(utf8::codeOf(U'\U0001d11e'), "U+1D11E");
}

}  // namespace
}  // namespace termora
