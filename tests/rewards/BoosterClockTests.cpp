// The coin booster and the wall clock: at start the time saved less the time away since
// the last time stamp resumes; a restart resumes with the time left when the game closed
// (quit, focus lost before a crash, a prestige), not with the time of the last activation;
// a game that never saved a time stamp loses no more than ten seconds of play to a crash;
// and a clock moved while the game is closed (across midnight, a day skipped, set back by
// a day or a year) never grows the booster back nor takes it below nothing.
#include "BoosterGame.h"

#include "economy/PlayerManager.h"

#include <functional>
#include <optional>
#include <string>

using namespace BoosterTest;

namespace {
constexpr double c_Day = 86400.0;
constexpr double c_Year = 365.0 * c_Day;
constexpr float c_FirstFrame = 1.0f / 60.0f; // the start's first frame runs it down

struct BoosterClock : BoosterGame {
    void ExpectNeverNegative()
    {
        EXPECT_GE(Coins().Duration, 0.0f);
        EXPECT_GE(Saved().value_or(0.0f), 0.0f);
        if (Shown(c_Widget)) {
            EXPECT_NE(Text(std::string(c_Widget) + "/Time").front(), '-');
        }
    }
};
} // namespace

TEST_F(BoosterClock, AtStartTheTimeSavedLessTheTimeAwaySinceTheStampResumes)
{
    struct Case {
        const char* what;
        std::optional<float> saved;
        std::optional<double> stampAgo; // negative: ahead of the clock
        bool runs;
        float left;
        float savedAfter;
    };
    const Case cases[] = {
        // One frame of nothing, then off with 0 saved.
        {"nothing saved, no stamp", std::nullopt, std::nullopt, false, 0.0f, 0.0f},
        {"1800 saved, 60 s away", 1800.0f, 60.0, true, 1740.0f - c_FirstFrame, 1800.0f},
        // Run out while the game was closed: for good, so 0 is saved.
        {"1800 saved, 2000 s away", 1800.0f, 2000.0, false, 0.0f, 0.0f},
        {"1800 saved, the stamp an hour ahead (a clock set back)", 1800.0f, -3600.0, true, 1800.0f - c_FirstFrame, 1800.0f},
        {"0 saved, 10 s away", 0.0f, 10.0, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wipe();
        if (c.saved)
            Store().SetFloat(c_Key, *c.saved);
        if (c.stampAgo)
            SaveStamp(*c.stampAgo);
        Start();
        EXPECT_EQ(Coins().m_IsBoosterActive, c.runs);
        EXPECT_EQ(Shown(c_Widget), c.runs);
        EXPECT_FLOAT_EQ(Coins().Duration, c.left);
        EXPECT_EQ(Saved(), c.savedAfter);
    }
}

// 30 minutes granted, 20 of them played, the game closed and opened again a minute later:
// 9 minutes are left, not the 29 of the time saved at the activation.
TEST_F(BoosterClock, ARestartResumesWithTheTimeLeftWhenTheGameClosedNotAtTheActivation)
{
    struct Case {
        const char* what;
        std::function<void(BoosterClock&)> close;
    };
    const Case cases[] = {
        {"quit, the program started again", [](BoosterClock& g) { g.End(); }},
        {"quit", [](BoosterClock& g) { g.Quit(); }},
        {"focus lost, then killed", [](BoosterClock& g) {
             g.runtime->SetFocus(false);
             g.Kill();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wipe();
        SaveStamp(3600.0);
        Start();
        Activate();
        Play(1200.0);
        c.close(*this);
        Away(60.0);
        Start();
        EXPECT_FLOAT_EQ(Coins().Duration, 540.0f - c_FirstFrame);
        EXPECT_EQ(Saved(), 600.0f);
    }
}

TEST_F(BoosterClock, APrestigeSavesTheTimeLeftWithItsTimeStamp)
{
    SaveStamp(3600.0);
    Start();
    Activate();
    Play(1200.0);
    PlayerManager* ending = &TestSupport::Find<PlayerManager>(*runtime, "PlayerManager");
    ending->ResetProgress();
    EXPECT_EQ(Saved(), 600.0f) << "saved in the frame of the confirm press";
    Play(2.0);
    ASSERT_NE(&TestSupport::Find<PlayerManager>(*runtime, "PlayerManager"), ending) << "the game reloaded";
    // The second of the reset image and the frames since the reload, not the 20 minutes.
    EXPECT_GT(Coins().Duration, 597.0f);
    EXPECT_LT(Coins().Duration, 599.0f);
}

// Without a stamp the next start deducts no time away, so the game saves the time left
// every ten seconds it runs: a crash hands back at most the last ten seconds played.
TEST_F(BoosterClock, AGameThatNeverSavedATimeStampLosesAtMostTenSecondsOfPlayToACrash)
{
    Start();
    Activate();
    Play(95.0);
    Kill();
    Away(30.0);
    Start();
    EXPECT_FLOAT_EQ(Coins().Duration, 1710.0f - c_FirstFrame);
    EXPECT_LE(Coins().Duration, 1800.0f - 95.0f + Booster::c_SaveEverySeconds);
}

// Five minutes of a booster played until 23:55 UTC, the game quit, the clock moved while
// it is closed; then a minute more played, quit, and the clock set back by a year.
TEST_F(BoosterClock, AClockMovedWhileTheGameIsClosedNeverGrowsTheBoosterBack)
{
    struct Case {
        const char* what;
        double away;
        std::optional<float> left; // at the restart; nothing: run out
    };
    const Case cases[] = {
        {"across UTC midnight", 600.0, 900.0f},
        {"a day skipped", 2.0 * c_Day, std::nullopt},
        {"the clock set back by a day", -c_Day, 1500.0f},
        {"the clock set back by a year", -c_Year, 1500.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wipe();
        clock->Set(Utc(23, 50));
        SaveStamp(3600.0);
        Start();
        Activate();
        Play(300.0);
        Quit();

        Away(c.away);
        Start();
        ExpectNeverNegative();
        EXPECT_EQ(Coins().m_IsBoosterActive, c.left.has_value());
        EXPECT_EQ(Saved(), c.left ? 1500.0f : 0.0f);
        if (c.left) {
            EXPECT_FLOAT_EQ(Coins().Duration, *c.left - c_FirstFrame);
        }

        Play(60.0);
        Quit();
        Away(-c_Year);
        Start();
        ExpectNeverNegative();
        // What ran out stays out; what runs has a minute less, whatever the clock says.
        EXPECT_EQ(Coins().m_IsBoosterActive, c.left.has_value());
        if (c.left) {
            EXPECT_LE(Coins().Duration, *c.left - 60.0f);
            EXPECT_NEAR(Saved().value_or(-1.0f), *c.left - 60.0f, 0.05f);
        } else {
            EXPECT_EQ(Saved(), 0.0f);
        }
    }
}
