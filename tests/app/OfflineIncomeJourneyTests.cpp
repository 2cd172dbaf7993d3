// The coins for the time away end to end, in the player's program, on one data folder
// started at the moments a player's device says: three hours after the last quit the
// popup greets the player with two hours' worth (the cap), the take button pays it into
// the saved coins, and neither a start a few minutes later nor a clock set back by a year
// offers anything. The simulator's autoplayer takes such an offer as a player would.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
const std::string c_Popup = "UI/Popups/OfflineIncomePopup";

BinaryRun::Result RunScript(const BinaryRun::TempDir& dir, const std::string& clockStart, const std::string& script)
{
    const std::string path = (dir.path / "play.script").string();
    std::ofstream(path) << script;
    return BinaryRun::RunPlayer("script '" + path + "' --seed 1 --data-dir '" + (dir.path / "data").string() +
                                    "' --clock-start " + clockStart,
                                "timeout -s KILL 120");
}

// A player past the tutorial at level 5 who quit at 09:00 UTC (the quit saves the time).
void SaveAtLevelFive(const BinaryRun::TempDir& dir)
{
    const BinaryRun::Result saved =
        RunScript(dir, "2026-03-01T09:00:00Z", "pref set T int 100\npref set Level int 5\nframes 1\n");
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;
}
} // namespace

// 50 coins a minute per level, counted up to two hours: 50 x 120 x 5 = 30 000.
TEST(OfflineIncomeJourney, BackAfterThreeHoursThePopupOffersTheCapsWorthAndTheTakeButtonPaysIt)
{
    BinaryRun::TempDir dir;
    SaveAtLevelFive(dir);
    const BinaryRun::Result back = RunScript(
        dir, "2026-03-01T12:00:00Z",
        "frames 2\nexpect-active " + c_Popup + "\n" +
            "expect-text " + c_Popup + "/Title Welcome back!\n" +
            "expect-text " + c_Popup + "/Away You were away for 3h 00min\n" +
            "expect-text " + c_Popup + "/Counted Your balls worked for the first 2h 00min\n" +
            "expect-text " + c_Popup + "/Income/Amount 30000\n" +
            "expect-not-interactable " + c_Popup + "/DoubleButton\n" +
            "expect-text " + c_Popup + "/DoubleNote Videos are not available yet\n" +
            "expect-label-inside " + c_Popup + "/Counted\n" +
            "expect-no-pref MB\n" +
            "press " + c_Popup + "/TakeButton\nwait 1\n" +
            "expect-inactive " + c_Popup + "\nexpect-pref MB 30000\n");
    ASSERT_EQ(back.exitCode, 0) << back.out << back.err;

    struct Start {
        const char* what;
        const char* clockStart;
    };
    const Start starts[] = {
        {"three minutes after the last quit", "2026-03-01T12:04:00Z"},
        {"the clock set back by a year", "2025-03-01T12:00:00Z"},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.what);
        const BinaryRun::Result again =
            RunScript(dir, s.clockStart, "frames 2\nexpect-inactive " + c_Popup + "\nwait 1\nexpect-pref MB 30000\n");
        EXPECT_EQ(again.exitCode, 0) << again.out << again.err;
    }
}

TEST(OfflineIncomeJourney, TheAutoplayerTakesTheOfferAndAFreshGameNeverSeesOne)
{
    // Each on a store of its own: a run ends with a quit, which saves the time again.
    BinaryRun::TempDir playing, idle;
    SaveAtLevelFive(playing);
    SaveAtLevelFive(idle);
    const auto simulate = [](const BinaryRun::TempDir& dir, const std::string& options) {
        return BinaryRun::RunPlayer("simulate --seconds 5 " + options + " --data-dir '" + (dir.path / "data").string() +
                                    "' --clock-start 2026-03-01T12:00:00Z");
    };
    const BinaryRun::Result taken = simulate(playing, "");
    ASSERT_EQ(taken.exitCode, 0) << taken.err;
    EXPECT_NE(taken.out.find("\n  offline       1 taken, 30000 coins\n"), std::string::npos) << taken.out;

    const BinaryRun::Result still = simulate(idle, "--idle");
    ASSERT_EQ(still.exitCode, 0) << still.err;
    EXPECT_EQ(still.out.find("\n  offline "), std::string::npos) << "an idle run takes nothing: " << still.out;

    const BinaryRun::Result fresh = BinaryRun::RunPlayer("simulate --seconds 120 --seed 1");
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_NE(fresh.out.find("\n  offline       0 taken, 0 coins\n"), std::string::npos) << fresh.out;
}
