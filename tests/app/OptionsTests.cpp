// The options screen end to end: a player switches every option off with the switches'
// buttons; the keys are saved, and after a restart of the program each option is still off
// and still has its effect (the engine's frame rate, the music paused, no sound clone), until
// switched on again. The developer program reads the effects; the player's program plays
// the same switches without the developer operations.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using BinaryRun::Result;
using BinaryRun::TempDir;

namespace {
const std::string c_General = "UI/Screens/PlayerScreen/Content/Tabs/Tab1/General/";
// What a player does to reach the options page.
const std::string c_OpenOptions = "press UI/BottomBar/ScreenButton4\n"
                                  "press UI/Screens/PlayerScreen/TabButtons/TabButton1\n";

std::string States(const char* shown)
{
    std::string lines;
    for (const char* row : {"FrameRate", "Music", "SoundEffects"})
        lines += "expect-text " + c_General + row + "/State " + shown + "\n";
    return lines;
}

Result RunScript(bool player, const TempDir& dir, const std::string& name, const std::string& text)
{
    const std::string script = (dir.path / name).string();
    std::ofstream(script) << text;
    const std::string args = "script '" + script + "' --data-dir '" + (dir.path / "data").string() + "'";
    return player ? BinaryRun::RunPlayer(args) : BinaryRun::Run(args);
}
} // namespace

TEST(Options, EveryOptionSwitchedOffStaysOffAfterARestart)
{
    TempDir dir;
    const std::string pressAll = c_OpenOptions + "press " + c_General + "FrameRate/Toggle\npress " + c_General +
                                 "Music/Toggle\npress " + c_General + "SoundEffects/Toggle\n";
    Result r = RunScript(false, dir, "off.script",
                         "frames 1\n"
                         "expect-pref FPS60 1\n"
                         "expect-call TargetFrameRate = 60\n"
                         "expect-call MusicState = playing\n"
                         "call PlaySound ScreenButton\n"
                         "expect-call SoundClones = 1\n" +
                             States("On") + pressAll + States("Off") +
                             "expect-pref FPS60 0\nexpect-pref MSC 0\nexpect-pref SFX 0\n"
                             "expect-call TargetFrameRate = 30\n"
                             "expect-call MusicState = paused\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    // The restart: each option as it was left, with its effect.
    r = RunScript(false, dir, "restart.script",
                  "frames 1\n" + States("Off") +
                      "expect-pref FPS60 0\nexpect-pref MSC 0\nexpect-pref SFX 0\n"
                      "expect-call TargetFrameRate = 30\n"
                      "expect-call MusicState = paused\n"
                      "call PlaySound BallSpawn\n"
                      "expect-call SoundClones = 0\n" +
                      pressAll + States("On") +
                      "expect-pref FPS60 1\nexpect-pref MSC 1\nexpect-pref SFX 1\n"
                      "expect-call TargetFrameRate = 60\n"
                      "expect-call MusicState = playing\n"
                      "call PlaySound BallSpawn\n"
                      "expect-call SoundClones = 1\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(Options, ThePlayersProgramKeepsTheSwitchesToo)
{
    TempDir dir;
    const std::string pressAll = c_OpenOptions + "press " + c_General + "FrameRate/Toggle\npress " + c_General +
                                 "Music/Toggle\npress " + c_General + "SoundEffects/Toggle\n";
    Result r = RunScript(true, dir, "off.script", "frames 1\n" + States("On") + pressAll + States("Off"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = RunScript(true, dir, "restart.script",
                  "frames 1\n" + States("Off") + "expect-pref FPS60 0\nexpect-pref MSC 0\nexpect-pref SFX 0\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The labels of the options card and of the developer overlay keep inside their panels.
TEST(Options, TheCardsAndTheOverlayKeepTheirTextInside)
{
    TempDir dir;
    std::string script = "frames 1\nkey F1\n";
    for (const char* label : {"BallCountLabel", "Title", "SpawnBallButton/Text", "AddResourcesButton/Text",
                              "UnlockAllButton/Text"})
        script += "expect-label-inside UI/Overlay/DevPanel/" + std::string(label) + "\n";
    script += "expect-label-inside UI/Overlay/FPSCounter\n" + c_OpenOptions + "expect-label-inside " + c_General +
              "Title\n";
    for (const char* row : {"FrameRate", "Music", "SoundEffects"})
        script += "expect-label-inside " + c_General + row + "/Label\nexpect-label-inside " + c_General + row + "/State\n";
    script += "expect-label-inside UI/Screens/PlayerScreen/Content/Tabs/Tab1/Version\n";
    const Result r = RunScript(false, dir, "inside.script", script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// Every option of the options page, the switches and the display rows, pressed once in the
// player's program: after a restart on the same data folder each key holds its new value,
// each button shows it, and the game shows its effect (amounts and prices in scientific
// notation, the labels of the larger text still inside their rows).
TEST(Options, EveryOptionPressedInThePlayersProgramKeepsItsKeyAndItsEffect)
{
    TempDir dir;
    const std::string display = "UI/Screens/PlayerScreen/Content/Tabs/Tab1/Display/";
    std::string press = "pref set MB float 12345678\npref set B0SPD int 15\nframes 1\n" + c_OpenOptions + "wait 1\n";
    for (const char* row : {"FrameRate", "Music", "SoundEffects"})
        press += "press " + c_General + row + "/Toggle\n";
    for (const char* row : {"NumbersRow", "TextSizeRow", "ReducedMotionRow"})
        press += "press " + display + row + "/Button\n";
    Result r = RunScript(true, dir, "press.script", press + "frames 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    struct Shown {
        const char* key;
        const char* value;
        std::string label;
        const char* text;
    };
    const Shown table[] = {
        {"FPS60", "0", c_General + "FrameRate/State", "Off"},
        {"MSC", "0", c_General + "Music/State", "Off"},
        {"SFX", "0", c_General + "SoundEffects/State", "Off"},
        {"OPTNOTATION", "1", display + "NumbersRow/Button/Text", "Scientific"},
        {"OPTTEXTSCALE", "125", display + "TextSizeRow/Button/Text", "125 %"},
        {"OPTREDUCEDMOTION", "1", display + "ReducedMotionRow/Button/Text", "On"},
    };
    std::string check = "frames 2\n"
                        "expect-text UI/StatusBar/Cells/Coins/MoneyValue 1.23e7\n"
                        "expect-text UI/Screens/BallScreen/Content/List/BallUpgradeUI[0]/SpeedButton/Price 2.18e4\n" +
                        c_OpenOptions + "wait 1\n";
    for (const Shown& row : table)
        check += std::string("expect-pref ") + row.key + " " + row.value + "\nexpect-text " + row.label + " " + row.text +
                 "\nexpect-label-inside " + row.label + "\n";
    r = RunScript(true, dir, "restart.script", check);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}
