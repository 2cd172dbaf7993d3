// The coin modules end to end, in the player's program and with nothing but its buttons: a
// saved game with coins and the upgrade screen's button unlocked, the screen opened, a
// Tier I module bought, the next tier's page looked at and the saved keys checked.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
// The two paths below are built from this one, so it has to stay above them: strings at namespace
// scope in one file are initialised from top to bottom.
const std::string c_Tab = "UI/Screens/UpgradeScreen/Content/Tabs/Tab0/";
const std::string c_Slot = c_Tab + "Tiers/Tier0/Module0/";
const std::string c_Locked = c_Tab + "Tiers/Tier1/Module0/";

// Runs a script with the player's program. Calls with the same dir share one data folder, which is
// how the second run finds what the first one saved. A run that hangs is killed after 120 seconds
// and fails the exit code check.
BinaryRun::Result RunScript(const BinaryRun::TempDir& dir, const std::string& name, const std::string& script)
{
    const std::string path = (dir.path / name).string();
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the binary starts.
    std::ofstream(path) << script;
    return BinaryRun::RunPlayer("script '" + path + "' --seed 1 --data-dir '" + (dir.path / "data").string() + "'",
                                "timeout -s KILL 120");
}
} // namespace

TEST(CoinModulesJourney, APlayerBuysATierOneModuleAndSeesTheNextTierLocked)
{
    BinaryRun::TempDir dir;
    const BinaryRun::Result saved =
        RunScript(dir, "save.script", "pref set MB float 1000\npref set SBL2 int 1\nframes 1\n");
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;

    const std::string script =
        "frames 1\npress UI/BottomBar/ScreenButton2\nwait 1\nexpect-screen 2\n"
        "expect-text " + c_Tab + "Tiers/Tier0/TierName/Text Tier I\n"
        "expect-text " + c_Tab + "Tiers/Tier0/Requirement/Text \n"
        "expect-text " + c_Slot + "Title/Text Hardened Shells\n"
        "expect-text " + c_Slot + "Level/Text LVL 0\n"
        "expect-text " + c_Slot + "UpgradeButton/Price 60\n"
        "expect-not-interactable " + c_Tab + "PreviousTier\n"
        "press " + c_Slot + "UpgradeButton\n"
        "expect-pref CML0 1\nexpect-pref CMUC 1\nexpect-pref MB 940\n"
        "expect-text " + c_Slot + "Level/Text LVL 1\n"
        "expect-text " + c_Slot + "Slider/MinMax 1 / 25\n"
        "expect-text " + c_Slot + "UpgradeButton/Price 69\n"
        "expect-text " + c_Slot + "Description/Text Every ball hits harder <color=green>+5% (+5%)</color>\n"
        "press " + c_Tab + "NextTier\n"
        "expect-inactive " + c_Slot + "UpgradeButton\n"
        "expect-text " + c_Tab + "Tiers/Tier1/TierName/Text Tier II\n"
        "expect-text " + c_Tab + "Tiers/Tier1/Requirement/Text 4 upgrades to unlock Tier\n"
        "expect-active " + c_Locked + "LockedOverlay\n"
        "expect-text " + c_Locked + "UpgradeButton/Price ???\n"
        "expect-not-interactable " + c_Locked + "UpgradeButton\n"
        "press " + c_Tab + "PreviousTier\n"
        "expect-interactable " + c_Slot + "UpgradeButton\n";
    const BinaryRun::Result r = RunScript(dir, "journey.script", script);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}
