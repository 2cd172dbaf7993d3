// A new player's game end to end, in the player's program and with nothing but its own
// buttons: tapping the first layout's blocks (seed 1) until the first ball is affordable,
// summoning it from the ball screen, raising its speed and damage, and, with the balls
// earning, unlocking the next kind through the unlock popup's choice panel and finding its
// upgrade panel on the ball screen. The prices shown and the saved keys are checked after
// every purchase.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
const std::string c_Screen = "UI/Screens/BallScreen/Content/";
const std::string c_Panel = c_Screen + "List/BallUpgradeUI[0]/";
const std::string c_BallButton = "press UI/BottomBar/ScreenButton0\n";
const std::string c_Choice = "UI/Popups/BallUnlockPopup/Choices/BallUnlockUI[0]/";

// Ten rounds of taps over the four lowest rows of the seeded first layout, six blocks a row
// (where `BlockPosition` puts their centres): a player tapping the field for the first coins.
std::string TapTheFirstRows()
{
    std::string taps;
    for (int round = 0; round < 10; ++round)
        for (const int y : {1347, 1269, 1191, 1113})
            for (const int x : {108, 204, 300, 396, 684, 780})
                taps += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return taps;
}

// Opens the ball screen, runs `lines` on it and closes it again.
std::string OnTheBallScreen(const std::string& lines)
{
    return c_BallButton + "wait 1\nexpect-screen 0\n" + lines + c_BallButton + "expect-no-screen\n";
}
} // namespace

TEST(PlayerJourney, ANewGameFromTheFirstTapToTheSecondKindOfBall)
{
    const std::string script =
        "frames 1\n" + TapTheFirstRows() + "frames 2\nexpect-pref MB 26\n" +
        OnTheBallScreen("expect-text " + c_Panel + "SpawnButton/Price 25\n"
                        "press " + c_Panel + "SpawnButton\n"
                        "expect-pref B0SPWN 1\nexpect-pref MB 1\n"
                        "expect-text " + c_Screen + "Header/BallCount 1 / 50\n"
                        "expect-text " + c_Panel + "SpawnLevel/Value 1\n"
                        "expect-text " + c_Panel + "SpawnButton/Price 25\n"
                        "expect-text " + c_Panel + "SpeedButton/Price 120\n"
                        "expect-text " + c_Panel + "DamageButton/Price 75\n"
                        "expect-not-interactable " + c_Panel + "SpeedButton\n") +
        // The ball earns while it flies; taps on the field would not reach it under the screen.
        "wait 1500\nexpect-pref MB 175\n" +
        OnTheBallScreen("press " + c_Panel + "SpeedButton\n"
                        "expect-pref B0SPD 2\nexpect-pref MB 55\n"
                        "expect-text " + c_Panel + "SpeedLevel/Value LVL 2\n"
                        "expect-text " + c_Panel + "SpeedButton/Price 174\n"
                        "expect-not-interactable " + c_Panel + "DamageButton\n") +
        "wait 600\nexpect-pref MB 173\n" +
        OnTheBallScreen("press " + c_Panel + "DamageButton\n"
                        "expect-pref B0DMG 2\nexpect-pref MB 98\n"
                        "expect-text " + c_Panel + "DamageLevel/Value LVL 2\n"
                        "expect-text " + c_Panel + "DamageButton/Price 109\n") +
        "wait 3000\nexpect-pref MB 1220\n" + c_BallButton +
        "wait 1\n"
        "expect-text " + c_Screen + "List/BallUnlockObject/UnlockButton/Price 250\n"
        "press " + c_Screen + "List/BallUnlockObject/UnlockButton\n"
        "wait 1\n"
        "expect-active UI/Popups/BallUnlockPopup\n"
        "expect-text " + c_Choice + "Card/Name/Text Fire Ball\n"
        "press " + c_Choice + "UnlockButton\n"
        "wait 1\n"
        "expect-pref MB 970\nexpect-pref B1SPWN 1\n"
        "expect-active UI/Popups/BallUnlockedPopup\n"
        "expect-text UI/Popups/BallUnlockedPopup/GUIBall/Name/Text Fire Ball\n"
        "press UI/Popups/BallUnlockedPopup/ConfirmButton\n"
        "wait 1\n"
        "expect-inactive UI/Popups/BallUnlockedPopup\n"
        // The announcement closes the screens with it; the player opens the ball screen again.
        "expect-no-screen\n" + c_BallButton +
        "wait 1\n"
        "expect-screen 0\n"
        "expect-active " + c_Screen + "List/BallUpgradeUI[1]\n"
        "expect-text " + c_Screen + "List/BallUpgradeUI[1]/SpawnLevel/Value 1\n"
        "expect-text " + c_Screen + "Header/BallCount 2 / 50\n";
    BinaryRun::TempDir dir;
    // The economy of a game without the tutorial's lead: its player has finished it.
    const BinaryRun::Result seeded = BinaryRun::SeedFinishedTutorial(dir.path / "data");
    ASSERT_EQ(seeded.exitCode, 0) << seeded.out << seeded.err;
    const std::string path = (dir.path / "journey.script").string();
    std::ofstream(path) << script;
    const BinaryRun::Result r = BinaryRun::RunPlayer(
        "script '" + path + "' --seed 1 --data-dir '" + (dir.path / "data").string() + "'", "timeout -s KILL 240");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}
