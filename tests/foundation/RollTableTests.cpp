// Weighted rolls: the scan over the weights with exact random numbers fed in, and the
// frequencies of a seeded run.
#include "FoundationFixture.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

using FoundationTest::SceneRun;

namespace {

// Hands out the given numbers in turn and notes the totals it was asked for.
struct Scripted {
    std::deque<float> numbers;
    std::vector<float> totals;
    RollTable::RandomSource Source()
    {
        return [this](float total) {
            totals.push_back(total);
            const float r = numbers.empty() ? 0.0f : numbers.front();
            if (!numbers.empty())
                numbers.pop_front();
            return r;
        };
    }
};

RollTable& SeededRoller(SceneRun& run) { return run.scene().CreateObject("RollTable").AddComponent<RollTable>(); }

} // namespace

TEST(RollTable, TheRandomNumberFallsOnTheFirstIndexWhoseRunningWeightReachesIt)
{
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 5}, 0.0f, 0},     // 0 <= 0: only an exact zero takes index 0
        {{0, 0, 5}, 1e-6f, 2},
        {{0, 0, 5}, 5.0f, 2},
        {{1, 0, 3}, 1.0f, 0},     // a tie goes to the lower index, and weight 0 is never reached
        {{1, 0, 3}, 1.001f, 2},
        {{1, 2, 3}, 3.0f, 1},     // the running weight of index 1 is 3
        {{1, 2, 3}, 3.5f, 2},
        {{1, 2, 3}, 6.0f, 2},
        {{1, 2, 3}, 6.5f, 0},     // above every weight (rounding): index 0
    };
    for (const Case& c : cases) {
        Scripted script{{c.r}, {}};
        RollTable roller(script.Source());
        EXPECT_EQ(roller.RandomRoll(c.weights, 1), std::vector<int>{c.expected}) << "r = " << c.r;
        ASSERT_EQ(script.totals.size(), 1u);
        float total = 0;
        for (float w : c.weights)
            total += w;
        EXPECT_EQ(script.totals[0], total);
    }
}

TEST(RollTable, ADrawOnAnIndexAlreadyTakenIsDrawnAgain)
{
    Scripted script{{0.5f, 0.5f, 1.5f, 1.5f, 0.7f, 3.2f}, {}};
    RollTable roller(script.Source());
    EXPECT_EQ(roller.RandomRoll({1, 1, 1, 1}, 3), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(script.numbers.empty());
    EXPECT_EQ(script.totals, std::vector<float>(6, 4.0f));
}

TEST(RollTable, AskingForMoreDistinctIndexesThanHaveWeightStillEnds)
{
    // Only index 2 has weight and every draw lands on it: the second draw settles on the
    // first free index.
    RollTable roller([](float total) { return total * 0.5f; });
    EXPECT_EQ(roller.RandomRoll({0, 0, 5}, 2), (std::vector<int>{2, 0}));
    EXPECT_EQ(roller.RandomRoll({0, 0, 5}, 5).size(), 3u);
    EXPECT_TRUE(roller.RandomRoll({}, 1).empty());
}

TEST(RollTable, SeededFrequenciesFollowTheWeights)
{
    SceneRun run({}, FoundationTest::Utc(2026, 1, 1), 20260101);
    RollTable& roller = SeededRoller(run);
    RollTableData data;
    data.BlockRollTable = {1, 0, 3};
    constexpr int draws = 40000;
    std::vector<int> seen(3, 0);
    for (int i = 0; i < draws; ++i)
        ++seen[static_cast<std::size_t>(roller.RandomRoll(data.BlockRollTable, 1).at(0))];
    EXPECT_NEAR(seen[0] / double(draws), 0.25, 0.01); // about 4.5 standard deviations
    EXPECT_EQ(seen[1], 0);
    EXPECT_NEAR(seen[2] / double(draws), 0.75, 0.01);
}

TEST(RollTable, ThreeOfFourEqualWeightsAreAlwaysDistinctAndEveryIndexComesUp)
{
    SceneRun run({}, FoundationTest::Utc(2026, 1, 1), 7);
    RollTable& roller = SeededRoller(run);
    std::vector<int> appearances(4, 0);
    for (int i = 0; i < 2000; ++i) {
        const std::vector<int> rolled = roller.RandomRoll({1, 1, 1, 1}, 3);
        ASSERT_EQ(rolled.size(), 3u);
        ASSERT_EQ(std::set<int>(rolled.begin(), rolled.end()).size(), 3u);
        for (int index : rolled)
            ++appearances[static_cast<std::size_t>(index)];
    }
    for (int count : appearances)
        EXPECT_NEAR(count, 1500, 150);
}

TEST(RollTable, TheSameSeedRollsTheSameSequence)
{
    auto sequence = [](std::uint64_t seed) {
        SceneRun run({}, FoundationTest::Utc(2026, 1, 1), seed);
        RollTable& roller = SeededRoller(run);
        std::vector<int> out;
        for (int i = 0; i < 50; ++i)
            for (int index : roller.RandomRoll({2, 1, 1, 3, 0.5f}, 3))
                out.push_back(index);
        return out;
    };
    EXPECT_EQ(sequence(11), sequence(11));
    EXPECT_NE(sequence(11), sequence(12));
}
