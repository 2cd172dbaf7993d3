// The statistics card of the profile page in the shipped game: it shows the saved lifetime
// figures with the time of this visit counted in, keeps them current about once a second
// while it is seen and leaves them alone while it is not, and works out the coins of the
// last minute; the time played as the card writes it.
#include "scene/PlayerScreenGame.h"

#include "interface/StatisticsPanel.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using PlayerScreenTest::PlayerScreenGame;

namespace {
class StatisticsCard : public PlayerScreenGame {};
} // namespace

TEST_F(StatisticsCard, ShowsTheSavedFiguresWithThisVisitsTimeCountedIn)
{
    Engine::PrefStore& store = Store();
    store.SetFloat("TP", 3.0f * 3600.0f + 12.0f * 60.0f + 30.0f);
    store.SetFloat("LFTM_CE", 1234567.0f);
    store.SetFloat("LFTM_GE", 340.0f);
    store.SetFloat("LFTM_BD", 98765.0f);
    store.SetInt("LVLSTOTAL", 212);
    store.SetInt("AP", 15);
    // Two prestiges: the first claimed (its target of 1 taken off the counter), one since.
    store.SetFloat("AA7", 1.0f);
    store.SetInt("AL7", 1);
    Start();
    Seconds(40.0); // "TP" is saved only at quit: the card counts this visit in itself
    OpenProfile();

    EXPECT_EQ(Figure("TimePlayed"), "3h 13m");
    EXPECT_EQ(Figure("LevelsCompleted"), "212");
    EXPECT_EQ(Figure("CoinsEarned"), "1.23M");
    EXPECT_EQ(Figure("GemsEarned"), "340");
    // The field plays on meanwhile: the blocks broken since count too.
    const float blocks = Statistics().LifetimeBlocksDestroyed;
    EXPECT_GE(blocks, 98765.0f);
    EXPECT_EQ(Figure("BlocksDestroyed"), std::to_string(static_cast<int>(blocks)));
    EXPECT_EQ(Figure("Prestiges"), "2");
    EXPECT_EQ(Figure("AchievementPoints"), "15");
    for (const char* tile : {"TimePlayed", "CoinsEarned", "Prestiges"})
        EXPECT_EQ(Text(PlayerScreenTest::c_Statistics + tile + "/Caption").empty(), false) << tile;
    EXPECT_EQ(Text(PlayerScreenTest::c_Statistics + "Title"), "Statistics");
}

TEST_F(StatisticsCard, RefreshesOnOpenAndAboutOnceASecondWhileSeenOnly)
{
    Start();
    OpenProfile();
    ASSERT_EQ(Figure("GemsEarned"), "0");

    // Seen: the figure follows within a second, not at once.
    Resources().AddGems(25.0f, false);
    Frames(1);
    EXPECT_EQ(Figure("GemsEarned"), "0");
    Seconds(1.1);
    EXPECT_EQ(Figure("GemsEarned"), "25");

    // The options page shown: the card is out of sight and keeps what it showed.
    Press("UI/Screens/PlayerScreen/TabButtons/TabButton1");
    Seconds(0.5);
    Resources().AddGems(25.0f, false);
    Seconds(3.0);
    EXPECT_EQ(Figure("GemsEarned"), "25");
    // Back on the profile page it is current at once.
    Press("UI/Screens/PlayerScreen/TabButtons/TabButton0");
    EXPECT_EQ(Figure("GemsEarned"), "50");

    // The screen closed: the same.
    Press("UI/BottomBar/ScreenButton4");
    Seconds(0.5);
    Resources().AddGems(50.0f, false);
    Seconds(3.0);
    EXPECT_EQ(Figure("GemsEarned"), "50");
    Press("UI/BottomBar/ScreenButton4");
    EXPECT_EQ(Figure("GemsEarned"), "100");
}

TEST_F(StatisticsCard, CoinsPerMinuteAreTheCoinsOfTheLastMinute)
{
    Start();
    OpenProfile();
    // 100 coins a second for a minute and a half: 6000 a minute.
    for (int second = 0; second < 90; ++second) {
        Resources().AddMoney(100.0f, false);
        Seconds(1.0);
    }
    EXPECT_EQ(Figure("CoinsPerMinute"), "6K");
    // Then 1000 a second: after a full minute of it, only those count.
    for (int second = 0; second < 61; ++second) {
        Resources().AddMoney(1000.0f, false);
        Seconds(1.0);
    }
    EXPECT_EQ(Figure("CoinsPerMinute"), "60K");
}

TEST(StatisticsCardTime, TimePlayedReadsInHoursMinutesAndSeconds)
{
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0.0f, "0s"},
        {45.9f, "45s"},
        {65.0f, "1m 05s"},
        {3599.0f, "59m 59s"},
        {3600.0f, "1h 0m"},
        {11543.0f, "3h 12m"},
        {360000.0f, "100h 0m"},
        // A broken saved time reads as none rather than a made-up one.
        {-5.0f, "0s"},
        {std::numeric_limits<float>::quiet_NaN(), "0s"},
        {std::numeric_limits<float>::infinity(), "0s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatisticsPanel::TimeText(c.seconds), c.text) << c.seconds;
}
