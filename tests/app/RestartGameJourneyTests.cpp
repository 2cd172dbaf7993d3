// The restart end to end, in the player's program: a player with a game under way opens the
// options, presses the restart and cancels (nothing changes), presses it again and confirms;
// the store then holds a new game, which the next start of the program plays, with the
// statistics card of the profile page back at zero.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>

using BinaryRun::Result;
using BinaryRun::TempDir;

namespace {
const std::string c_Options = "UI/Screens/PlayerScreen/Content/Tabs/Tab1/";
const std::string c_Statistics = "UI/Screens/PlayerScreen/Content/Tabs/Tab0/Statistics/";
const std::string c_Popup = "UI/Popups/RestartGamePopup";
const std::string c_OpenOptions = "press UI/BottomBar/ScreenButton4\nwait 0.3\n"
                                  "press UI/Screens/PlayerScreen/TabButtons/TabButton1\nwait 0.3\n";
const std::string c_OpenProfile = "press UI/BottomBar/ScreenButton4\nwait 0.3\n"
                                  "press UI/Screens/PlayerScreen/TabButtons/TabButton0\nwait 0.3\n";
const std::string c_Restart = "press " + c_Options + "RestartGame/RestartButton\nwait 0.3\n";

// The labels of the card, the popup and the statistics tiles keep inside their panels.
std::string Inside(std::initializer_list<std::string> paths)
{
    std::string lines;
    for (const std::string& path : paths)
        lines += "expect-label-inside " + path + "\n";
    return lines;
}

// What the game under way holds, checked as long as it stands.
const std::string c_OldGame = "expect-pref MB 5000\nexpect-pref MP 420\nexpect-pref MS 3\n"
                              "expect-pref CL0 2\nexpect-pref LVLSTOTAL 40\nexpect-pref T 17\n";
const std::string c_NewGame = "expect-no-pref MB\nexpect-no-pref MS\nexpect-no-pref CL0\n"
                              "expect-no-pref LVLSTOTAL\nexpect-no-pref T\n"
                              "expect-text UI/StatusBar/Cells/Coins/MoneyValue 0\n"
                              "expect-text UI/StatusBar/Cells/Gems/GemValue 10\n"
                              "expect-text UI/StatusBar/Cells/Gold/GoldValue 0\n";

Result RunScript(const TempDir& dir, const std::string& name, const std::string& text)
{
    const std::string script = (dir.path / name).string();
    std::ofstream(script) << text;
    return BinaryRun::RunPlayer("script '" + script + "' --seed 1 --data-dir '" + (dir.path / "data").string() + "'");
}
} // namespace

TEST(RestartGameJourney, CancelKeepsTheGameAndTheConfirmationStartsANewOne)
{
    TempDir dir;
    // The game under way: the store is read as the scene is built, so it is prepared first.
    Result r = RunScript(dir, "prepare.script",
                         "pref set MB float 5000\npref set MP float 420\npref set MS float 3\npref set CL0 int 2\n"
                         "pref set LVLSTOTAL int 40\npref set T int 17\nframes 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    r = RunScript(dir, "restart.script",
                  "frames 1\n" + c_OpenProfile + "expect-text " + c_Statistics + "LevelsCompleted/Value 40\n" +
                      Inside({c_Statistics + "Title", c_Statistics + "TimePlayed/Caption", c_Statistics + "TimePlayed/Value",
                              c_Statistics + "AchievementPoints/Caption", c_Statistics + "CoinsPerMinute/Caption"}) +
                      "press UI/Screens/PlayerScreen/TabButtons/TabButton1\nwait 0.3\n" +
                      // Asked, then cancelled: the popup goes and the game stays as it was.
                      c_Restart + "expect-active " + c_Popup + "\n" +
                      "expect-text " + c_Popup + "/Title Restart the game?\n" +
                      Inside({c_Options + "RestartGame/Label", c_Options + "RestartGame/Hint",
                              c_Options + "RestartGame/RestartButton/Text", c_Popup + "/Title", c_Popup + "/Text",
                              c_Popup + "/Backup", c_Popup + "/ConfirmButton/Text"}) + "press " + c_Popup +
                      "/CancelButton\nwait 0.3\n" + "expect-inactive " + c_Popup + "\n" + "expect-active " +
                      c_Options + "RestartGame\n" + c_OldGame +
                      // The cross: the same.
                      c_Restart + "press " + c_Popup + "/CloseButton\nwait 0.3\n" + "expect-inactive " + c_Popup +
                      "\n" + c_OldGame +
                      // Asked again and confirmed: a new game.
                      c_Restart + "press " + c_Popup + "/ConfirmButton\nwait 1\n" + "expect-inactive " + c_Popup +
                      "\n" + "expect-no-screen\n" + c_NewGame);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    // The next start plays the new game.
    r = RunScript(dir, "after.script",
                  "frames 1\n" + c_NewGame + c_OpenProfile + "expect-text " + c_Statistics +
                      "LevelsCompleted/Value 0\n" + "expect-text " + c_Statistics + "CoinsEarned/Value 0\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}
