// How much of a text the views lay out: all of a text within the bound,
// else its beginning and a line that says how many characters follow.

#include "views/DictionaryText.h"

#include <gtest/gtest.h>

#include <string>

namespace termora {
namespace {

QString cutMark(qsizetype more) {
    return QStringLiteral("\n[... %1 more characters, not shown here; \"Copy to Clipboard\" copies them all]")
        .arg(more);
}

TEST(ShownText, ALongTextIsCutWithAMarkThatCountsTheRest) {
    const struct {
        const char* what;
        QString text;
        qsizetype most;
        QString shown;
    } cases[] = {
        {"empty", QString(), 5, QString()},
        {"shorter", QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {"at the bound", QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {"one over", QStringLiteral("abcdef"), 5, QStringLiteral("abcde") + cutMark(1)},
        {"far over", QString(1000000, QLatin1Char('x')), 3, QStringLiteral("xxx") + cutMark(999997)},
        // A character outside the basic plane is two UTF-16 units: not cut in two.
        {"a pair of surrogates at the cut", QStringLiteral("ab\U0001F600cd"), 3, QStringLiteral("ab") + cutMark(4)},
        {"a pair of surrogates before the cut", QStringLiteral("\U0001F600cd"), 3,
         QStringLiteral("\U0001F600c") + cutMark(1)},
    };
    for (const auto& c : cases) EXPECT_EQ(shownText(c.text, c.most), c.shown) << c.what;
}

TEST(ShownText, AnExpansionIsConvertedOnlyAsFarAsItIsShown) {
    const struct {
        const char* what;
        std::string expansion;
        qsizetype most;
        QString shown;
    } cases[] = {
        {"shorter", "it\x02s \x80 5", 10, QStringLiteral("it's \u20ac 5")},
        {"at the bound", "caf\xe9", 4, QStringLiteral("caf\u00e9")},
        {"cut: the placeholder and the code page in the part shown", "it\x02s \x80 5 and more", 6,
         QStringLiteral("it's \u20ac") + cutMark(11)},
        {"ten megabytes", std::string(10 << 20, 'x'), 500, QString(500, QLatin1Char('x')) + cutMark((10 << 20) - 500)},
    };
    for (const auto& c : cases) EXPECT_EQ(shownExpansion(c.expansion, c.most), c.shown) << c.what;
}

}  // namespace
}  // namespace termora
