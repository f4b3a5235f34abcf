#include "search/EditDistance.h"

#include <gtest/gtest.h>

namespace termora {
namespace {

TEST(EditDistance, EachKindOfEditCountsOne) {
    const struct {
        const char* a;
        const char* b;
        int distance;
    } cases[] = {
        {"", "", 0},
        {"asap", "asap", 0},
        {"asap", "asapp", 1},  // an insertion
        {"asapp", "asap", 1},  // a deletion
        {"asap", "asep", 1},   // a replacement
        {"asap", "aasp", 1},   // two neighbours swapped
        {"ab", "ba", 1},
        {"asap", "sapa", 2},   // not neighbours: a deletion and an insertion
        {"asap", "", 4},
        {"", "ram", 3},
        {"ram", "rma", 1},
        {"ram", "mar", 2},
        {"network", "newtork", 1},
        {"network", "ntework", 1},
        {"network", "ntewrok", 2},  // two swaps
        {"ca", "abc", 3},  // each character is edited once at most
        {"kitten", "sitting", 3},
        {"abcdef", "badcfe", 3},
        {"\xe9tat", "\xc9tat", 1},  // bytes: no case folding here
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editDistance(c.a, c.b, 10), c.distance) << c.a << " " << c.b;
        EXPECT_EQ(editDistance(c.b, c.a, 10), c.distance) << c.b << " " << c.a;
    }
}

TEST(EditDistance, BeyondTheLimitIsTheLimitAndOne) {
    EXPECT_EQ(editDistance("asap", "asapp", 1), 1);
    EXPECT_EQ(editDistance("asap", "asappp", 1), 2);
    EXPECT_EQ(editDistance("asap", "asappppp", 1), 2);  // far longer: at once
    EXPECT_EQ(editDistance("asap", "zzzz", 2), 3);
    EXPECT_EQ(editDistance("kitten", "sitting", 2), 3);
    EXPECT_EQ(editDistance("kitten", "sitting", 3), 3);
    EXPECT_EQ(editDistance("same", "same", 0), 0);
    EXPECT_EQ(editDistance("same", "sane", 0), 1);
}

}  // namespace
}  // namespace termora
