// The achievements as a player meets them in the player build: a level reached before the
// game opens celebrates with the banner and the badge, the achievements screen shows the row
// claimable, and its claim button pays the gems and points and moves the row to its next
// target. In a development build a script claims through ClaimAchievement.
#include "app/BinaryRun.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
const std::string c_Rows = "UI/Screens/AchievementsScreen/Content/List/";

// A player past the tutorial who has summoned 15 balls (the first target is 10).
void PrepareStore(const fs::path& dataDir)
{
    // The value 100 for "T" lies past the tutorial's last phase, so no tutorial step interferes.
    const std::vector<std::pair<std::string, std::int32_t>> ints = {{"T", 100}, {"Level", 3}, {"LVLSTOTAL", 2}};
    fs::create_directories(dataDir);
    Engine::Log log;
    log.SetEchoErrors(false);
    std::string error;
    auto store = Engine::PrefStore::OpenFile((dataDir / Engine::DataDirectory::StoreFileName).string(), log, &error);
    // A failed assertion leaves only this helper, not the test that called it; it keeps the writes
    // below from using a null store.
    ASSERT_NE(store, nullptr) << error;
    for (const auto& [key, value] : ints)
        store->SetInt(key, value);
    // These are the balls summoned towards achievement 4. Claiming its first target takes 10 of
    // the 15 and leaves the 5 that the tests look for.
    store->SetFloat("AA4", 15.0f);
    // The claim adds 10 gems to these, which gives the 20 expected afterwards.
    store->SetFloat("MP", 10.0f);
}

BinaryRun::Result RunScript(const std::string& script, bool player)
{
    // Has to outlive the run, since both the script and the saved game lie inside it.
    BinaryRun::TempDir dir;
    const fs::path data = dir.path / "data";
    PrepareStore(data);
    const std::string path = (dir.path / "achievements.script").string();
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the game reads it.
    std::ofstream(path) << script;
    const std::string command = "script '" + path + "' --seed 1 --data-dir '" + data.string() + "'";
    // A run that hangs is killed after 240 seconds and shows up as a failed exit code instead of
    // blocking the suite.
    return player ? BinaryRun::RunPlayer(command, "timeout -s KILL 240") : BinaryRun::Run(command, "timeout -s KILL 240");
}
} // namespace

TEST(AchievementJourney, ALevelReachedCelebratesAndItsClaimPaysThroughTheScreen)
{
    const std::string row = c_Rows + "Achievement4/";
    // The banner must show within the first moments and be gone after a further 2.5 seconds. The
    // claim then moves the points from 0 to 5 and the gems from 10 to 20, and the row starts its
    // next target at 5 of 50. With 5 below 50, the claim button and the badge must both disappear.
    const std::string script =
        "frames 1\nwait 0.2\n"
        "expect-active UI/AchievementBanner\n"
        "expect-text UI/AchievementBanner/Name Juggler\n"
        "expect-text UI/AchievementBanner/Description Summon 10 balls\n"
        "expect-active UI/BottomBar/ScreenButton5/AchievementNotification\n"
        "wait 2.5\n"
        "expect-inactive UI/AchievementBanner\n"
        "press UI/BottomBar/ScreenButton5\nwait 0.5\n"
        "expect-screen 5\n"
        "expect-text UI/Screens/AchievementsScreen/Content/Points Achievement Points: 0\n"
        "expect-text " + row + "Progress 10 / 10\n"
        "expect-interactable " + row + "ClaimButton\n"
        "expect-label-inside " + row + "Description\n"
        "press " + row + "ClaimButton\nwait 0.2\n"
        "expect-text UI/Screens/AchievementsScreen/Content/Points Achievement Points: 5\n"
        "expect-text UI/StatusBar/Cells/Gems/GemValue 20\n"
        "expect-pref AP 5\nexpect-pref AL4 1\nexpect-pref AA4 5\nexpect-pref AC4 1\n"
        "expect-text " + row + "Description Summon 50 balls\n"
        "expect-text " + row + "Progress 5 / 50\n"
        "expect-inactive " + row + "ClaimButton\n"
        "expect-inactive UI/BottomBar/ScreenButton5/AchievementNotification\n"
        "expect-inactive UI/AchievementBanner\n";
    const BinaryRun::Result r = RunScript(script, true);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST(AchievementJourney, ClaimAchievementClaimsAReachedLevelOnlyOnce)
{
    // Achievement 0 has no progress, so its claim is refused. Achievement 4 pays once; its second
    // claim finds 5 of 50 and is refused without changing points or gems. The seventh line fails
    // on purpose, because 14 is not an achievement's id.
    const std::string script = "frames 1\n"
                               "expect-call ClaimAchievement 0 = refused\n"
                               "expect-call ClaimAchievement 4 = done\n"
                               "expect-call ClaimAchievement 4 = refused\n"
                               "expect-pref AP 5\n"
                               "expect-call Gems = 20\n"
                               "call ClaimAchievement 14\n";
    const BinaryRun::Result r = RunScript(script, false);
    EXPECT_EQ(r.exitCode, 1);
    // The 7 is the script line that failed, which also shows that the six lines before it passed.
    EXPECT_NE(r.err.find(":7: call ClaimAchievement failed: ID must be an achievement"), std::string::npos) << r.err;
}
