/*
 * Checks that draws repeat for a given seed and that the integer and float forms of Range each
 * keep their own rule about the upper bound, with the float side also tested at the conversion
 * from raw bits.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Rng;

TEST(Random, SameSeedSameSequenceOtherSeedOther)
{
    Rng a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

TEST(Random, IntegerRangeExcludesItsEndFloatRangeIncludesBoth)
{
    Rng rng(7);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 3000; ++i) {
        const int v = rng.Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        // Shifts -1, 0 and 1 to the slots 0, 1 and 2; the two asserts above keep the index in
        // bounds.
        ++seen[static_cast<std::size_t>(v + 1)];
    }
    for (int count : seen)
        EXPECT_GT(count, 800); // roughly a third each
    EXPECT_EQ(rng.Range(5, 5), 5);
    // An empty or a reversed range yields its first bound.
    EXPECT_EQ(rng.Range(5, 3), 5);

    // Both ends of [0, 1] can come out of a draw.
    EXPECT_EQ(Rng::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(Rng::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_LT(Rng::UnitFromBits(0xFFFFFEFFu), 1.0f);
    Rng ends(1);
    for (int i = 0; i < 10000; ++i) {
        const float v = ends.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    const float r = ends.Range(2.0f, 3.0f);
    EXPECT_GE(r, 2.0f);
    EXPECT_LE(r, 3.0f);
}
