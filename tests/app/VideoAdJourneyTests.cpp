// A rewarded video end to end, in the player's program in a window (SDL's offscreen
// driver): back three hours after the last quit, the offline income popup's double button
// comes on once the ad has loaded, the video plays in its overlay over the whole game with
// its countdown and skip button, and a second after it ends the doubled coins are in the
// saved game. The same with the player skipping it: the popup comes back and Take pays.
#include "app/BinaryRun.h"
#include "app/Screenshots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
const std::string c_Popup = "UI/Popups/OfflineIncomePopup";
const std::string c_Video = "AdNetwork/AdVideo";

BinaryRun::Result RunScript(const BinaryRun::TempDir& dir, const std::string& clockStart, const std::string& script,
                            bool window)
{
    const std::string path = (dir.path / "play.script").string();
    std::ofstream(path) << script;
    const std::string env =
        std::string("timeout -s KILL 120") + (window ? std::string(" env ") + Screenshots::c_OffscreenWindow : "");
    return BinaryRun::RunPlayer("script '" + path + "'" + (window ? " --window" : "") + " --seed 1 --data-dir '" +
                                    (dir.path / "data").string() + "' --clock-start " + clockStart,
                                env);
}

// A player past the tutorial at level 5 who quit at 09:00 UTC.
void SaveAtLevelFive(const BinaryRun::TempDir& dir)
{
    const BinaryRun::Result saved =
        RunScript(dir, "2026-03-01T09:00:00Z", "pref set T int 100\npref set Level int 5\nframes 1\n", false);
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
}

// The popup up, its double button waiting for the ad and then on.
const std::string c_UntilTheAdLoads = "frames 2\nexpect-active " + c_Popup + "\n" +
                                      "expect-not-interactable " + c_Popup + "/DoubleButton\n" +
                                      "expect-text " + c_Popup + "/DoubleNote Videos are not available yet\n" +
                                      "wait 1\n" +
                                      "expect-interactable " + c_Popup + "/DoubleButton\n" +
                                      "expect-inactive " + c_Popup + "/DoubleNote\n";
} // namespace

// 50 coins a minute per level, two hours counted: 30 000 offered, 60 000 with the video.
// A window test (its run opens a window of the offscreen driver): a "Window" suite.
TEST(WindowVideoAd, TheDoubleButtonsVideoPlaysInItsOverlayAndPaysTheOfflineIncomeTwice)
{
    BinaryRun::TempDir dir;
    SaveAtLevelFive(dir);
    const std::filesystem::path shot = dir.path / "video.png";
    const BinaryRun::Result back = RunScript(
        dir, "2026-03-01T12:00:00Z",
        c_UntilTheAdLoads + "press " + c_Popup + "/DoubleButton\nwait 2.2\n" +
            "expect-active " + c_Video + "\nexpect-inactive " + c_Popup + "\n" +
            "expect-text " + c_Video + "/Countdown Reward in 4 s\n" +
            "expect-active " + c_Video + "/SkipButton\n" +
            "expect-label-inside " + c_Video + "/Title\n" +
            "screenshot " + shot.string() + "\n" +
            "expect-no-pref MB\n" +
            "wait 4\nexpect-inactive " + c_Video + "\nexpect-no-pref MB\n" +
            "wait 1.1\nexpect-pref MB 60000\nexpect-inactive " + c_Popup + "\n",
        true);
    ASSERT_EQ(back.exitCode, 0) << back.out << back.err;
    Screenshots::ExpectNotBlank(shot);
}

TEST(VideoAdJourney, AVideoThePlayerSkipsPaysNothingAndTheOfferComesBackForTake)
{
    BinaryRun::TempDir dir;
    SaveAtLevelFive(dir);
    const BinaryRun::Result back = RunScript(
        dir, "2026-03-01T12:00:00Z",
        c_UntilTheAdLoads + "press " + c_Popup + "/DoubleButton\nwait 1\n" +
            "press " + c_Video + "/SkipButton\nwait 1\n" +
            "expect-inactive " + c_Video + "\nexpect-active " + c_Popup + "\nexpect-no-pref MB\n" +
            "expect-text " + c_Popup + "/Income/Amount 30000\n" +
            "wait 1\nexpect-interactable " + c_Popup + "/DoubleButton\n" +
            "press " + c_Popup + "/TakeButton\nwait 1\nexpect-pref MB 30000\n",
        false);
    ASSERT_EQ(back.exitCode, 0) << back.out << back.err;
}
