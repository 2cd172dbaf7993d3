// The ball screen's and ball popups' scene paths, as the README lists them for scripts: the
// real binary plays a new game, summons a ball and raises its speed, and a script reads
// what the panels show at those paths.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(BallScreenPaths, AScriptReadsThePanelsAtTheirDocumentedPaths)
{
    const std::string screen = "UI/Screens/BallScreen/Content/";
    const std::string panel = screen + "List/BallUpgradeUI[0]/";
    const std::string script = "frames 1\n"
                               "call AddCoins 300\n"
                               "wait 1\n"
                               "call PurchaseBall 0\n"
                               "call UpgradeSpeed 0\n"
                               "expect-text " + screen + "Header/BallCount 1 / 50\n"
                               "expect-text " + panel + "SpawnLevel/Value 1\n"
                               "expect-text " + panel + "SpeedLevel/Value LVL 2\n"
                               "expect-text " + panel + "SpeedValue/Text 6.25\n"
                               "expect-text " + panel + "DamageLevel/Value LVL 1\n"
                               "expect-text " + panel + "DamageValue/Text 1\n"
                               "expect-text " + panel + "SpawnButton/Price 25\n"
                               "expect-text " + screen + "List/BallUnlockObject/UnlockButton/Price 250\n"
                               "expect-text UI/Popups/BallUnlockPopup/Choices/BallUnlockUI[0]/Card/Name/Text Fire Ball\n"
                               "expect-inactive UI/Popups/BallUnlockPopup/CloseButton\n"
                               "expect-inactive UI/Popups/BallInfoPopup/DestroyButton\n"
                               "expect-text UI/Popups/BallInfoPopup/Count/Text Count: 1x\n"
                               "expect-text UI/Popups/BallUnlockedPopup/Title New ball discovered!\n";
    BinaryRun::TempDir dir;
    const std::string path = (dir.path / "paths.script").string();
    std::ofstream(path, std::ios::binary) << script;
    const BinaryRun::Result r = BinaryRun::Run("script '" + path + "' --seed 1", "timeout -s KILL 120");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}
