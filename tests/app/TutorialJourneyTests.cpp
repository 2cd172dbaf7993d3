// A new player's first minutes end to end, in the player's program on a fresh data folder
// and with nothing but taps on the field and presses on the game's own buttons: the tutorial
// leads from the first taps on the seeded first layout to the ball screen and the first
// summons, the daily gems in the shop, the first card drawn and equipped, the first upgrades,
// a second kind of ball and the levels, to its completion. The objective frame is read at
// every phase, the saved phase "T" and the screen buttons' unlocks "SBL" are checked as they
// change, and every hint the player meets is up and points at a control a finger can press.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
const std::string c_Frame = "expect-text UI/FieldControls/TutorialFrame/Text ";
const std::string c_Balls = "UI/Screens/BallScreen/Content/List/";
const std::string c_Summon = c_Balls + "BallUpgradeUI[0]/SpawnButton";
const std::string c_Unlock = c_Balls + "BallUnlockObject/UnlockButton";
const std::string c_Choice = "UI/Popups/BallUnlockPopup/Choices/BallUnlockUI[0]/";
const std::string c_Claim = "UI/Screens/ShopScreen/Content/DailyReward/ClaimButton";
const std::string c_Draw = "UI/Screens/ItemsScreen/Content/PurchaseButton";

// The hint is up, and the control it points at can be pressed now.
std::string HintAt(int hint, const std::string& control, const std::string& layer = "UI/TutorialHints/")
{
    return "expect-active " + layer + "Hint" + std::to_string(hint) + "/Pointer\nexpect-interactable " + control + "\n";
}

// Five rounds of taps over the four lowest rows of the seeded first layout (where the
// development build's `BlockPosition` puts their centres).
std::string TapTheFirstRows()
{
    std::string taps;
    for (int round = 0; round < 5; ++round)
        for (const int y : {1347, 1269, 1191, 1113})
            for (const int x : {108, 204, 300, 396, 684, 780})
                taps += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return taps;
}

// The balls earn for a while, then the player opens the ball screen and holds the summon
// button while the coins last. The phase stays the upgrade phase until the last round.
std::string EarnAndSummon(bool last)
{
    std::string lines = "wait 150\npress UI/BottomBar/ScreenButton0\nwait 1\nexpect-screen 0\n"
                        "expect-interactable " + c_Summon + "\nhold " + c_Summon + " 2\nframes 1\n";
    if (last)
        return lines + "wait 2\n";
    return lines + "expect-pref T 6\npress UI/BottomBar/ScreenButton0\nexpect-no-screen\n";
}

std::string Journey()
{
    std::string s =
        // A new game starts in the first phase with only the field to play.
        "frames 1\nexpect-no-pref T\nexpect-no-pref SBL0\nexpect-no-pref SBL1\nexpect-no-pref SBL3\n" +
        c_Frame + "Tap the blocks to break them 0/10\nexpect-active UI/TutorialHints/Hint0/Pointer\n"
        "expect-not-interactable UI/BottomBar/ScreenButton0\n" +
        TapTheFirstRows() + "frames 2\nwait 2\n" +
        // The ball screen opens; the first ball waits for one more block's coins.
        "expect-pref T 1\nexpect-pref SBL0 1\n" + c_Frame + "Open the Balls screen and summon a ball 0/1\n" +
        HintAt(1, "UI/BottomBar/ScreenButton0") +
        "tap 108 1347\ntap 204 1347\ntap 300 1347\n" + TapTheFirstRows() + TapTheFirstRows() +
        "press UI/BottomBar/ScreenButton0\nwait 1\nexpect-screen 0\nexpect-inactive UI/TutorialHints/Hint1\n" +
        HintAt(2, c_Summon) + "press " + c_Summon + "\nframes 2\nexpect-pref B0SPWN 1\n" + c_Frame +
        "Objective Completed!\nwait 2\n"
        // Two more balls of the first kind, once the first has earned their price.
        "expect-pref T 2\nexpect-no-screen\n" + c_Frame + "Summon more balls 1/3\nwait 620\n"
        "press UI/BottomBar/ScreenButton0\nwait 1\npress " + c_Summon + "\nframes 2\n" + c_Frame +
        "Summon more balls 2/3\npress " + c_Summon + "\nframes 2\nexpect-pref B0SPWN 3\n" + c_Frame +
        "Objective Completed!\nwait 2\n"
        // The shop opens for the daily gems.
        "expect-pref T 3\nexpect-pref SBL3 1\nexpect-no-screen\n" + c_Frame + "Claim your daily gems in the Shop\n" +
        HintAt(3, "UI/BottomBar/ScreenButton3") + "press UI/BottomBar/ScreenButton3\nwait 1\nexpect-screen 3\n" +
        HintAt(4, c_Claim) + "press " + c_Claim + "\nframes 2\nexpect-pref MP 60\n" + c_Frame +
        "Objective Completed!\nwait 2\n"
        // The card screen opens for a draw with them.
        "expect-pref T 4\nexpect-pref SBL1 1\n" + c_Frame + "Draw a card with your gems\n" +
        HintAt(5, "UI/BottomBar/ScreenButton1") + "press UI/BottomBar/ScreenButton1\nwait 1\nexpect-screen 1\n" +
        HintAt(6, c_Draw) + "press " + c_Draw + "\nframes 2\nexpect-pref MP 10\nexpect-pref CL0 1\nwait 2\n"
        // The drawn card's panel is still up: its Equip button puts it in the first slot.
        "expect-pref T 5\n" + c_Frame + "Tap your new card and equip it\nexpect-active UI/Popups/CardInfoPopup\n"
        "expect-interactable UI/Popups/CardInfoPopup/EquipButton\npress UI/Popups/CardInfoPopup/EquipButton\n"
        "wait 0.5\nexpect-pref CE0 1\n" + c_Frame + "Objective Completed!\nwait 2\n"
        // Coins spent on more balls, counted from those spent so far.
        "expect-pref T 6\nexpect-no-screen\n" + c_Frame + "Upgrade your balls: spend coins 86/400\n" +
        HintAt(1, "UI/BottomBar/ScreenButton0") + EarnAndSummon(false) + EarnAndSummon(false) + EarnAndSummon(false) +
        EarnAndSummon(true) +
        // A second kind, through the unlock panel and its popup, with a look at its information.
        "expect-pref T 7\nexpect-no-screen\n" + c_Frame + "Unlock a new kind of ball\n" +
        HintAt(1, "UI/BottomBar/ScreenButton0") + "wait 240\npress UI/BottomBar/ScreenButton0\nwait 1\nexpect-screen 0\n" +
        HintAt(11, c_Unlock) + "press " + c_Unlock + "\nwait 1\nexpect-active UI/Popups/BallUnlockPopup\n" +
        HintAt(12, c_Choice + "InfoButton", "UI/TutorialPopupHints/") + "press " + c_Choice +
        "InfoButton\nwait 1\nexpect-active UI/Popups/BallInfoPopup\nexpect-inactive UI/TutorialPopupHints/Hint12\n"
        "press UI/Popups/BallInfoPopup/CloseButton\nwait 1\nexpect-active UI/Popups/BallUnlockPopup\n"
        "press " + c_Choice + "UnlockButton\nwait 1\nexpect-pref B1SPWN 1\nexpect-active UI/Popups/BallUnlockedPopup\n"
        "press UI/Popups/BallUnlockedPopup/ConfirmButton\nwait 2\n"
        // The upgrades screen opens; the balls clear the levels.
        "expect-pref T 8\nexpect-pref SBL2 1\n" + c_Frame + "Reach level 4/5\n"
        "expect-active UI/Popups/UpgradesUnlockedPopup\npress UI/Popups/UpgradesUnlockedPopup/OkButton\nwait 1\n" +
        HintAt(13, "UI/BottomBar/ScreenButton2") +
        "press UI/BottomBar/ScreenButton2\nwait 1\nexpect-screen 2\nexpect-inactive UI/TutorialHints/Hint13\n"
        "press UI/BottomBar/ScreenButton2\nexpect-no-screen\n"
        // Completed for good.
        "wait 240\nexpect-pref T 9\nexpect-active UI/Popups/TutorialCompletedPopup\n"
        "press UI/Popups/TutorialCompletedPopup/OkButton\nwait 1\nexpect-inactive UI/Popups/TutorialCompletedPopup\n"
        "expect-pref SBL0 1\nexpect-pref SBL1 1\nexpect-pref SBL2 1\nexpect-pref SBL3 1\n";
    return s;
}
} // namespace

TEST(TutorialJourney, ANewPlayerIsLedFromTheFirstTapToTheCompletedTutorial)
{
    BinaryRun::TempDir dir;
    const std::string path = (dir.path / "journey.script").string();
    std::ofstream(path) << Journey();
    const BinaryRun::Result r = BinaryRun::RunPlayer(
        "script '" + path + "' --seed 1 --data-dir '" + (dir.path / "data").string() + "'", "timeout -s KILL 280");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}
