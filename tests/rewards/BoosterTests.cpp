// The coin booster in the game as it is built: an activation adds its 30 minutes (and
// saves them), raises coin income while it runs and shows its widget with the time left;
// running out saves 0, withdraws the bonus and hides the widget; game speed five runs it
// down five times as fast; and the widget's press opens the popup with its name, bonus and
// the hours and minutes left within a day.
#include "BoosterGame.h"

#include "foundation/TimeManager.h"

#include <string>

using namespace BoosterTest;

namespace {
const std::string c_Time = std::string(c_Widget) + "/Time";
struct CoinBooster : BoosterGame {};
} // namespace

TEST_F(CoinBooster, AnActivationAddsItsPeriodAndRaisesCoinIncomeWhileTheWidgetCountsDownUntilItRunsOut)
{
    SaveStamp(3600.0); // a player who has closed the game before
    Start();
    const float base = CoinYield();
    EXPECT_FALSE(Shown(c_Widget)) << "no booster runs in a new game";

    Activate();
    EXPECT_EQ(Coins().Duration, c_Period);
    EXPECT_EQ(Saved(), c_Period);
    EXPECT_TRUE(Shown(c_Widget));
    EXPECT_EQ(Text(c_Time), "30:00");
    EXPECT_FLOAT_EQ(CoinYield(), base * 1.5f);

    Play(1200.0);
    EXPECT_EQ(Coins().Duration, 600.0f);
    EXPECT_EQ(Text(c_Time), "10:00");
    EXPECT_EQ(Saved(), c_Period) << "a game with a time stamp saves nothing while it counts down";

    // A second activation while 600 s remain.
    Activate();
    EXPECT_EQ(Coins().Duration, 2400.0f);
    EXPECT_EQ(Saved(), 2400.0f);
    EXPECT_EQ(Text(c_Time), "40:00");
    EXPECT_FLOAT_EQ(CoinYield(), base * 1.5f) << "one booster, one bonus";

    Play(2400.0);
    EXPECT_TRUE(Shown(c_Widget)) << "the last frame of its time";
    Play(c_Frame);
    EXPECT_FALSE(Shown(c_Widget));
    EXPECT_FALSE(Coins().m_IsBoosterActive);
    EXPECT_EQ(Coins().Duration, 0.0f);
    EXPECT_EQ(Saved(), 0.0f);
    EXPECT_FLOAT_EQ(CoinYield(), base);
}

TEST_F(CoinBooster, AtGameSpeedFiveItRunsDownFiveTimesAsFast)
{
    SaveStamp(3600.0);
    Start();
    Activate();
    auto& time = TestSupport::Find<TimeManager>(*runtime, "TimeManager");
    time.DoubleTime();
    Play(60.0);
    EXPECT_EQ(Coins().Duration, 1500.0f);
    EXPECT_EQ(Text(c_Time), "25:00");
    time.NormalTime();
    Play(60.0);
    EXPECT_EQ(Coins().Duration, 1440.0f);
}

TEST_F(CoinBooster, ThePressOnTheWidgetOpensThePopupWithTheNameTheBonusAndTheHoursAndMinutesLeftWithinADay)
{
    struct Case {
        int activations;
        const char* widget;
        const char* remaining;
    };
    const Case cases[] = {
        {1, "30:00", "00h 30min"},
        {2, "1:00:00", "01h 00min"},
        {48, "24:00:00", "00h 00min"}, // a whole day: the hours within the day
        {50, "25:00:00", "01h 00min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activations);
        Wipe();
        Start();
        // The game stands still: the time left stays a whole number of periods.
        Engine::Time::SetTimeScale(0.0f);
        for (int i = 0; i < c.activations; ++i)
            Activate();
        EXPECT_EQ(Text(c_Time), c.widget);
        EXPECT_FALSE(Shown(c_Popup));
        Press(c_Widget);
        ASSERT_TRUE(Shown(c_Popup));
        const std::string popup = c_Popup;
        EXPECT_EQ(Text(popup + "/Name"), "Coin Rush");
        EXPECT_EQ(Text(popup + "/Description"), "Every coin you earn is worth more while it runs: <color=green>50%</color>");
        EXPECT_EQ(Text(popup + "/Duration"), std::string("Time remaining: <color=yellow>") + c.remaining + "</color>");

        Engine::Time::SetTimeScale(1.0f);
        Press(popup + "/CloseButton");
        Play(0.5);
        EXPECT_FALSE(Shown(c_Popup));
        EXPECT_TRUE(Shown(c_Widget)) << "closing the popup leaves the booster running";
    }
}
