/*
 * Checks the helpers that lay out and order search hits: the length of a key once signs and a case
 * suffix are dropped, the grouping of hit keys into buckets by that length, the key comparison,
 * and the step that moves the exact spelling typed ahead of its case variants. The bucket contents
 * come from an anagram search over the fixture store, so the counts depend on the fixture's keys.
 */
#include "common/FixtureStore.h"
#include "common/StoreSearch.h"
#include "search/LengthBuckets.h"
#include "store/KeyOrder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace termora {
namespace {

TEST(StrippedLength, CountsWithoutSignsAndSuffix) {
    const struct {
        const char* key;
        int length;
    } cases[] = {{"A.S. [2]", 2}, {"a.s. [1]", 2}, {"B&W [2]", 2}, {"ASAP", 4}, {"DAMHIK, IJK", 11}};
    for (const auto& c : cases) EXPECT_EQ(strippedLength(c.key), c.length) << c.key;
}

TEST(LengthBuckets, GroupsAnagramHitsByLength) {
    const auto hits = testing::searchInKeyOrder(fixture::store(), "mta", SearchMethod::Anagram, true);
    std::vector<std::string_view> keys;
    for (const TSL* hit : hits) keys.push_back(hit->S);

    LengthBuckets buckets;
    buckets.rebuild(keys);
    // The eight anagram hits for mta all strip to three letters, so bucket 3 holds them, and here
    // bucket 0 holds the same eight keys.
    EXPECT_EQ(buckets.bucket(0).size(), 8u);
    EXPECT_EQ(buckets.bucket(3), buckets.bucket(0));
    for (int n = 1; n < LengthBuckets::kCount; ++n) {
        if (n != 3) {
            EXPECT_TRUE(buckets.isEmpty(n)) << n;
        }
    }

    // An empty rebuild leaves every bucket empty, so rebuild replaces the contents rather than
    // adding to them.
    buckets.rebuild({});
    for (int n = 0; n < LengthBuckets::kCount; ++n) EXPECT_TRUE(buckets.isEmpty(n)) << n;
}

TEST(LengthBuckets, KeyWithoutBucketIsAnError) {
    LengthBuckets buckets;
    // "./" strips to length 0 and the key of twenty letters to length 20, and both lengths throw
    // out_of_range instead of being dropped.
    const std::vector<std::string_view> empty{"./"};
    EXPECT_THROW(buckets.rebuild(empty), std::out_of_range);
    const std::vector<std::string_view> tooLong{"ABCDEFGHIJKLMNOPQRST"};
    EXPECT_THROW(buckets.rebuild(tooLong), std::out_of_range);
}

TEST(KeyOrder, IgnoresCaseThenBreaksTiesByBytes) {
    // Case is folded first, so abc sorts before ABD because c < d, and AB sorts before abc as a
    // prefix. Only keys that are equal once folded fall back to their bytes, which is why ATM and
    // atm differ and compare in opposite orders.
    EXPECT_LT(compareKeys("abc", "ABD"), 0);
    EXPECT_LT(compareKeys("AB", "abc"), 0);
    EXPECT_GT(compareKeys("b", "A"), 0);
    EXPECT_EQ(compareKeys("ATM", "ATM"), 0);
    EXPECT_NE(compareKeys("ATM", "atm"), 0);
    EXPECT_EQ(compareKeys("ATM", "atm") < 0, compareKeys("atm", "ATM") > 0);
    EXPECT_LT(compareKeys("\xc9TAT", "\xe9tau"), 0);  // accented capitals fold too
}

TEST(KeyOrder, TheSpellingTypedComesFirstAmongItsCaseVariants) {
    using Keys = std::vector<std::string_view>;
    const Keys inKeyOrder = {"fd [1]", "FD [2]", "Fd [3]", "FDD", "fdisk"};
    const struct {
        std::string_view typed;
        Keys listed;
    } cases[] = {
        {"fd", {"fd [1]", "FD [2]", "Fd [3]", "FDD", "fdisk"}},
        {"FD", {"FD [2]", "fd [1]", "Fd [3]", "FDD", "fdisk"}},
        {"Fd", {"Fd [3]", "fd [1]", "FD [2]", "FDD", "fdisk"}},
        {"Fd [3]", {"Fd [3]", "fd [1]", "FD [2]", "FDD", "fdisk"}},
        {"fD", inKeyOrder},  // no spelling typed as such: the key order
        {"f", inKeyOrder},
        {"FDD", inKeyOrder},
    };
    for (const auto& c : cases) {
        Keys keys = inKeyOrder;
        // The lambda hands back each element as its own key. Typing FD moves FD [2] to the head of
        // its variants fd [1], FD [2] and Fd [3], while typing FDD changes nothing because FDD has
        // no case variant.
        putTypedSpellingFirst(keys, c.typed, [](std::string_view key) { return key; });
        EXPECT_EQ(keys, c.listed) << c.typed;
    }
    // Keys that only begin alike stay where the key order puts them.
    Keys keys = {"ABL [1]", "abl [2]", "able", "ABLE [3]"};
    // ABLE [3] and able fold alike, so ABLE [3] moves ahead of able, while the ABL keys only share
    // a prefix and keep their places.
    putTypedSpellingFirst(keys, "ABLE", [](std::string_view key) { return key; });
    EXPECT_EQ(keys, (Keys{"ABL [1]", "abl [2]", "ABLE [3]", "able"}));
}

}  // namespace
}  // namespace termora
