// The daily reward end to end, in the player's program, on one data folder started on the
// days a player's device says: a claim with the shop screen's button just before UTC
// midnight, the line under it counting down as the script's clock moves, a new reward just
// after midnight, and none when the device's clock is set back by a day or by a year.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
const std::string c_Box = "UI/Screens/ShopScreen/Content/DailyReward/";

BinaryRun::Result RunScript(const BinaryRun::TempDir& dir, const std::string& name, const std::string& clockStart,
                            const std::string& script, bool player = true)
{
    const std::string path = (dir.path / name).string();
    std::ofstream(path) << script;
    const std::string args = "script '" + path + "' --seed 1 --data-dir '" + (dir.path / "data").string() +
                             "' --clock-start " + clockStart;
    return player ? BinaryRun::RunPlayer(args, "timeout -s KILL 120") : BinaryRun::Run(args, "timeout -s KILL 120");
}

std::string OpenShop() { return "frames 2\npress UI/BottomBar/ScreenButton3\nwait 1\nexpect-screen 3\n"; }
} // namespace

TEST(DailyRewardJourney, OneRewardPerUtcDayWhateverTheDevicesClockSays)
{
    BinaryRun::TempDir dir;
    // A player past the tutorial whose last start was two days before.
    const BinaryRun::Result saved =
        RunScript(dir, "save.script", "2026-02-27T10:00:00Z", "pref set T int 100\npref set MP float 10\nframes 1\n");
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;

    const BinaryRun::Result beforeMidnight = RunScript(
        dir, "claim.script", "2026-03-01T23:58:00Z",
        OpenShop() + "expect-text " + c_Box + "Gems 50\nexpect-interactable " + c_Box + "ClaimButton\n" +
            "expect-pref DRR 1\n"
            "press " + c_Box + "ClaimButton\nframes 2\n"
            "expect-pref MP 60\nexpect-pref DRR 0\nexpect-active UI/Popups/GemPurchasePopup\n"
            "press UI/Popups/GemPurchasePopup/CollectButton\nwait 1\n"
            "expect-not-interactable " + c_Box + "ClaimButton\n"
            "expect-text " + c_Box + "NextReward Next reward in 2m\n"
            "clock +150\nframes 2\n"
            "expect-text " + c_Box + "NextReward A new reward comes with the next start\n"
            "expect-not-interactable " + c_Box + "ClaimButton\n");
    ASSERT_EQ(beforeMidnight.exitCode, 0) << beforeMidnight.out << beforeMidnight.err;

    const BinaryRun::Result afterMidnight =
        RunScript(dir, "next.script", "2026-03-02T00:02:00Z",
                  OpenShop() + "expect-interactable " + c_Box + "ClaimButton\nexpect-pref DRR 1\n"
                                "press " + c_Box + "ClaimButton\nframes 2\nexpect-pref MP 110\n");
    ASSERT_EQ(afterMidnight.exitCode, 0) << afterMidnight.out << afterMidnight.err;

    struct SetBack {
        const char* name;
        const char* clockStart;
        const char* line;
    };
    const SetBack setBacks[] = {
        {"a day", "2026-03-01T12:00:00Z", "Next reward in 1d 12h"},
        {"a year", "2025-03-02T12:00:00Z", "Next reward in 365d 12h"},
        {"right again, the same day", "2026-03-02T18:00:00Z", "Next reward in 6h 0m"},
    };
    for (const SetBack& s : setBacks) {
        SCOPED_TRACE(s.name);
        const BinaryRun::Result back =
            RunScript(dir, "back.script", s.clockStart,
                      OpenShop() + "expect-not-interactable " + c_Box + "ClaimButton\n" + "expect-text " + c_Box +
                          "NextReward " + s.line + "\nexpect-pref MP 110\n");
        EXPECT_EQ(back.exitCode, 0) << back.out << back.err;
    }
}

// The developer operation claims as the button does, once.
TEST(DailyRewardJourney, TheDeveloperOperationClaimsWhileTheButtonCanBePressed)
{
    BinaryRun::TempDir dir;
    const BinaryRun::Result run = RunScript(dir, "call.script", "2026-03-01T09:00:00Z",
                                            "frames 2\nexpect-call ClaimDailyReward = done\nframes 1\n"
                                            "expect-call ClaimDailyReward = refused\nexpect-call Gems = 60\n",
                                            false);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}
