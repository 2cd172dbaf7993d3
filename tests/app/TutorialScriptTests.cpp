// The tutorial from a script of the development build: a new game saves its phase as it
// moves on, and the developer skip completes it with every screen button unlocked.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(TutorialScript, TheDeveloperSkipCompletesTheTutorialAfterItsLastDelay)
{
    const std::string script = "frames 1\n"
                               "expect-not-interactable UI/BottomBar/ScreenButton1\n"
                               "call DebugSkipTutorial\n"
                               "expect-pref SBL0 1\nexpect-pref SBL1 1\nexpect-pref SBL2 1\nexpect-pref SBL3 1\n"
                               "wait 3\n"
                               "expect-pref T " + std::to_string(BinaryRun::c_TutorialPhases) + "\n"
                               "expect-active UI/Popups/TutorialCompletedPopup\n"
                               "expect-interactable UI/BottomBar/ScreenButton1\n"
                               "expect-call DebugSkipTutorial = already completed\n";
    BinaryRun::TempDir dir;
    const std::string path = (dir.path / "skip.script").string();
    std::ofstream(path) << script;
    const BinaryRun::Result r =
        BinaryRun::Run("script '" + path + "' --seed 1 --data-dir '" + (dir.path / "data").string() + "'", "timeout -s KILL 120");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}
