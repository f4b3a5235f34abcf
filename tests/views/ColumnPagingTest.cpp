// Page Up and Page Down in a list laid out in columns: one page is every
// column in view, and the keys stop at the first and the last item.

#include "views/ColumnPaging.h"

#include <gtest/gtest.h>

namespace termora {
namespace {

TEST(ColumnPaging, APageIsEveryColumnInView) {
    const struct {
        const char* what;
        int current;
        int count;
        ColumnPage page;
        bool forward;
        int target;
    } cases[] = {
        {"down from the first: the first of the next page", 0, 13080, {30, 3}, true, 90},
        {"down from within a page keeps the place in it", 35, 13080, {30, 3}, true, 125},
        {"down near the end stops at the last", 13000, 13080, {30, 3}, true, 13079},
        {"down at the last stays", 13079, 13080, {30, 3}, true, 13079},
        {"up from the last", 13079, 13080, {30, 3}, false, 12989},
        {"up near the start stops at the first", 50, 13080, {30, 3}, false, 0},
        {"up at the first stays", 0, 13080, {30, 3}, false, 0},
        {"one column", 0, 100, {30, 1}, true, 30},
        {"nothing current yet: down goes a page in", -1, 100, {30, 1}, true, 29},
        {"a view too small for one item pages by one", 4, 10, {0, 0}, true, 5},
        {"an empty list", -1, 0, {30, 3}, true, -1},
        {"a single item", 0, 1, {30, 3}, true, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(pageStepTarget(c.current, c.count, c.page, c.forward), c.target) << c.what;
}

}  // namespace
}  // namespace termora
