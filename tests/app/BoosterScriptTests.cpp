// The coin booster through the real binary, as a player sees it across a restart: granted
// to a returning player a minute before UTC midnight, played a minute, the game closed and opened again a minute
// later, its widget and popup count on from the time left at the close (28 minutes), not
// from the time of the activation.
#include "BinaryRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using BinaryRun::Result;
using BinaryRun::TempDir;

TEST(BoosterScript, AfterARestartTheWidgetAndThePopupCountOnFromTheTimeLeftAtTheClose)
{
    TempDir dir;
    const std::string data = " --seed 1 --data-dir '" + (dir.path / "data").string() + "'";
    // A player who has played before: the game closed once, its time stamp saved.
    const fs::path before = dir.path / "before.script";
    std::ofstream(before) << "wait 1\n";
    const Result earlier = BinaryRun::Run("script '" + before.string() + "'" + data + " --clock-start 2026-03-10T22:00:00Z");
    ASSERT_EQ(earlier.exitCode, 0) << earlier.out << earlier.err;

    const fs::path first = dir.path / "first.script";
    std::ofstream(first) << "expect-inactive UI/FieldControls/Booster0\n"
                            "wait 1\n"
                            "expect-call ActivateBooster = 1800\n"
                            "expect-active UI/FieldControls/Booster0\n"
                            "expect-text UI/FieldControls/Booster0/Time 30:00\n"
                            "wait 60.5\n"
                            "expect-text UI/FieldControls/Booster0/Time 29:00\n";
    const Result played = BinaryRun::Run("script '" + first.string() + "'" + data + " --clock-start 2026-03-10T23:59:00Z");
    ASSERT_EQ(played.exitCode, 0) << played.out << played.err;

    // The first run ended at 00:00:01.5 (its clock ran with its frames); a minute later:
    const fs::path second = dir.path / "second.script";
    std::ofstream(second) << "wait 0.25\n"
                             "expect-active UI/FieldControls/Booster0\n"
                             "expect-text UI/FieldControls/Booster0/Time 28:00\n"
                             "press UI/FieldControls/Booster0\n"
                             "expect-active UI/Popups/BoosterInfoPopup\n"
                             "expect-text UI/Popups/BoosterInfoPopup/Name Coin Rush\n"
                             "expect-text UI/Popups/BoosterInfoPopup/Duration Time remaining: "
                             "<color=yellow>00h 27min</color>\n"
                             "press UI/Popups/BoosterInfoPopup/CloseButton\n"
                             "wait 0.5\n"
                             "expect-inactive UI/Popups/BoosterInfoPopup\n";
    const Result resumed = BinaryRun::Run("script '" + second.string() + "'" + data + " --clock-start 2026-03-11T00:01:01.5Z");
    EXPECT_EQ(resumed.exitCode, 0) << resumed.out << resumed.err;
}
