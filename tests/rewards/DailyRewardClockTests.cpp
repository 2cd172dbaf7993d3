// The daily reward on the clock of a player's device, through the real scene started again
// and again on one store: one reward per UTC day, at the first start of that day, whatever
// the clock does in between (midnight, a day skipped, the clock set back by a day or a
// year); what the box on the shop screen shows at each start; and the reward the tutorial
// makes claimable on a day that is not new.
#include "rewards/ShopGame.h"

#include "foundation/TimeSystem.h"

#include <string>
#include <vector>

using namespace ShopTest;

namespace {
constexpr double c_Hour = 3600.0;
constexpr double c_Day = 24.0 * c_Hour;

struct Start {
    double at;      // seconds from 2026-03-01 00:00:00 UTC
    bool claimable; // what this start finds
    bool claim;     // the player presses the claim button
};

struct ClockCase {
    const char* name;
    std::vector<Start> starts;
};

const ClockCase c_Cases[] = {
    {"first start ever", {{12 * c_Hour, true, true}}},
    {"two starts on one day, claimed in the first", {{9 * c_Hour, true, true}, {21 * c_Hour, false, false}}},
    {"two starts on one day, never claimed: that day's reward is gone",
     {{9 * c_Hour, true, false}, {21 * c_Hour, false, false}}},
    {"across UTC midnight", {{c_Day - 30.0, true, true}, {c_Day + 30.0, true, true}, {c_Day + 90.0, false, false}}},
    {"a day skipped", {{12 * c_Hour, true, true}, {2 * c_Day + 12 * c_Hour, true, true}}},
    {"the clock set back by a day, then right again",
     {{c_Day + 12 * c_Hour, true, true},
      {12 * c_Hour, false, false},
      {c_Day + 13 * c_Hour, false, false},
      {2 * c_Day + c_Hour, true, true}}},
    {"the clock set back by a year, then right again",
     {{12 * c_Hour, true, true},
      {12 * c_Hour - 365 * c_Day, false, false},
      {12 * c_Hour - 364 * c_Day, false, false},
      {13 * c_Hour, false, false},
      {c_Day + c_Hour, true, true}}},
};
} // namespace

TEST(DailyReward, IsClaimableOncePerUtcDayAtTheFirstStartOfThatDay)
{
    for (const ClockCase& c : c_Cases) {
        SCOPED_TRACE(c.name);
        ShopGame game;
        float expected = 0.0f;
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            const Start& s = c.starts[i];
            SCOPED_TRACE("start " + std::to_string(i));
            if (i == 0) {
                game.StartAt(March1st(s.at));
                expected = game.Gems();
            } else {
                game.StartAgainAt(March1st(s.at));
            }
            game.Frames(30); // the stamp's tween runs out
            EXPECT_FLOAT_EQ(game.Gems(), expected);
            EXPECT_EQ(game.Claimable(), s.claimable);
            EXPECT_EQ(game.Reward().DailyRewardIsReady, s.claimable);
            EXPECT_EQ(game.ShopBadge(), s.claimable ? 1 : 0);
            EXPECT_FLOAT_EQ(game.StampScale(), s.claimable ? 0.0f : 1.25f);
            EXPECT_EQ(game.Object(std::string(c_Box) + "NextReward").activeSelf(), !s.claimable);
            if (s.claimable) {
                EXPECT_EQ(game.SavedInt("DRR"), 1);
            } else {
                EXPECT_EQ(game.Text(std::string(c_Box) + "NextReward").find('-'), std::string::npos);
            }
            if (!s.claim)
                continue;
            game.PressClaim();
            game.Frames(30);
            expected += 50.0f;
            EXPECT_FLOAT_EQ(game.Gems(), expected);
            EXPECT_FALSE(game.Claimable());
            EXPECT_TRUE(game.Reward().ClaimedThisRun);
            EXPECT_EQ(game.SavedInt("DRR"), 0);
            EXPECT_FLOAT_EQ(game.runtime.prefs().GetFloat("MP"), expected);
            EXPECT_FLOAT_EQ(game.StampScale(), 1.25f);
            EXPECT_TRUE(game.Shown("UI/Popups/GemPurchasePopup"));
            EXPECT_EQ(game.Text("UI/Popups/GemPurchasePopup/GemAmount"), "50");
        }
    }
}

// The line under the box counts down to the first UTC midnight after both the start and
// the day the last reward became ready, and never below nothing.
TEST(DailyRewardLine, SaysWhenTheNextRewardComes)
{
    const int day = DailyRewardManager::UtcDay(March1st(0.0));
    struct Case {
        double now;
        int readyDay;
        int startDay;
        const char* line;
    };
    const Case cases[] = {
        {18 * c_Hour + 48 * 60, day, day, "Next reward in 5h 12m"},
        {c_Day - 30.0, day, day, "Next reward in 1m"},
        {c_Day - 3600.0, day, day, "Next reward in 1h 0m"},
        {c_Day + 10.0, day, day, "A new reward comes with the next start"},
        {12 * c_Hour - c_Day, day, day - 1, "Next reward in 1d 12h"},
        {12 * c_Hour - 365 * c_Day, day, day - 365, "Next reward in 365d 12h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyRewardManager::NextRewardLine(March1st(c.now), c.readyDay, c.startDay), c.line) << c.now;
    EXPECT_EQ(DailyRewardManager::UtcDay(March1st(-1.0)), day - 1);
}

// On a day that is not new the tutorial's phase that teaches the reward makes the button
// pressable; the claim then pays as usual and counts for the phase.
TEST(DailyReward, TheTutorialMakesItClaimableOnADayThatIsNotNew)
{
    ShopGame game;
    game.Start();
    game.PressClaim();
    game.StartAgainAt(March1st(20 * c_Hour));
    game.Frames(30);
    ASSERT_FALSE(game.Claimable());
    const float gems = game.Gems();
    game.Reward().SetClaimable(true);
    game.Frames(1);
    EXPECT_TRUE(game.Claimable());
    EXPECT_FLOAT_EQ(game.StampScale(), 0.0f);
    EXPECT_FALSE(game.Object(std::string(c_Box) + "NextReward").activeSelf());
    game.PressClaim();
    game.Frames(30);
    EXPECT_FLOAT_EQ(game.Gems(), gems + 50.0f);
    EXPECT_TRUE(game.Reward().ClaimedThisRun);
    EXPECT_FALSE(game.Claimable());
    EXPECT_FLOAT_EQ(game.StampScale(), 1.25f);
}

// The clock moved on while the game runs: the day test belongs to the start, so midnight
// passing brings no reward until the game starts again, and the line says so.
TEST(DailyReward, MidnightPassingWhileTheGameRunsWaitsForTheNextStart)
{
    ShopGame game;
    game.StartAt(March1st(c_Day - 120.0));
    game.PressClaim();
    EXPECT_EQ(game.Text(std::string(c_Box) + "NextReward"), "Next reward in 2m");
    game.clock->Set(March1st(c_Day + 60.0));
    game.Frames(2);
    EXPECT_FALSE(game.Claimable());
    EXPECT_EQ(game.Text(std::string(c_Box) + "NextReward"), "A new reward comes with the next start");
    game.StartAgainAt(March1st(c_Day + 120.0));
    EXPECT_TRUE(game.Claimable());
}
