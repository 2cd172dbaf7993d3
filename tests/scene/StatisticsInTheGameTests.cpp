// The play statistics in the shipped game: with the developer's fast speed all three times
// run five times faster than the clock; a level completed right after a reload reports only
// the time and the coins since the reload.
#include "scene/PlayerScreenGame.h"

#include "platform/Time.h"
#include "playfield/LevelManager.h"
#include "services/AnalyticsService.h"

#include <gtest/gtest.h>

#include <variant>

using PlayerScreenTest::PlayerScreenGame;

namespace {
// The developer's speed switch, set back however the test ends.
struct TimeScale {
    explicit TimeScale(float scale) { Engine::Time::SetTimeScale(scale); }
    ~TimeScale() { Engine::Time::SetTimeScale(1.0f); }
    TimeScale(const TimeScale&) = delete;
    TimeScale& operator=(const TimeScale&) = delete;
};

class StatisticsInTheGame : public PlayerScreenGame {
protected:
    LevelManager& Levels() { return TestSupport::Find<LevelManager>(runtime, "LevelManager"); }
    // Breaks every standing block of the layout in play, as the balls would.
    void ClearLevel()
    {
        TestSupport::BreakActiveLayout(Levels());
        Frames(2);
    }
    // The last report of a passed level.
    const AnalyticsEvent* LastLevelPassed()
    {
        const auto& recorded = AnalyticsService::Shared().Recorded();
        for (auto event = recorded.rbegin(); event != recorded.rend(); ++event)
            if (event->Name == "levelPassed")
                return &*event;
        return nullptr;
    }
};
} // namespace

TEST_F(StatisticsInTheGame, AtFiveTimesTheSpeedAllThreeTimesRunFiveTimesFaster)
{
    Start();
    StatisticsManager& stats = Statistics();
    const float played = stats.TimePlayed;
    const float inLevel = stats.TimeInLevel();
    const float inPhase = stats.TimeInTutorialPhase();
    {
        const TimeScale fast(5.0f);
        Seconds(2.0);
    }
    EXPECT_NEAR(stats.TimePlayed - played, 10.0f, 1e-3f);
    EXPECT_NEAR(stats.TimeInLevel() - inLevel, 10.0f, 1e-3f);
    EXPECT_NEAR(stats.TimeInTutorialPhase() - inPhase, 10.0f, 1e-3f);
}

TEST_F(StatisticsInTheGame, ALevelCompletedRightAfterAReloadReportsOnlyWhatCameSinceTheReload)
{
    Start();
    Resources().AddMoney(300.0f, false);
    Seconds(10.0);
    Reload();
    const float coinsAtReload = Statistics().LifetimeCoinsEarned;
    Resources().AddMoney(40.0f, false);
    Seconds(2.0);
    const int level = Levels().Level;
    ClearLevel();
    ASSERT_EQ(Levels().Level, level + 1);

    const AnalyticsEvent* passed = LastLevelPassed();
    ASSERT_NE(passed, nullptr);
    // The 40 coins, the blocks' coins and the level's reward; not the 300 before the reload.
    const float income = std::get<float>(*passed->Find("incomeInLevel"));
    EXPECT_NEAR(income, Statistics().LifetimeCoinsEarned - coinsAtReload, 1e-2f);
    EXPECT_GE(income, 40.0f);
    EXPECT_LT(income, 300.0f);
    // About the two seconds since the reload (and its first frames), not the twelve.
    EXPECT_NEAR(std::get<float>(*passed->Find("timePlayedInLevel")), 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(Statistics().TotalIncomeInLevel, 0.0f);
}
