// Gems are never paid without the claim that earned them, on disk, nor a claim recorded
// without its gems. The real game opens the shop of a saved game on a new day and claims the
// daily reward, then opens the achievements screen and claims row after row of achievements
// whose counters cover several targets; it is killed with SIGKILL at random moments spread
// over those claims, many times over. Every killed store must add up: the gems held are the
// gems at the start plus the daily reward once "DRR" says it was claimed, plus an
// achievement's gems for every level claimed ("AL" + id); the points ("AP") are a claim's
// points for every level; each counter ("AA" + id) is the saved one less the targets of the
// levels claimed. A claim's keys written in different frames would leave a store that does
// not.
//
// The game's stdout is a terminal here, so each line a script prints arrives at once: the
// test starts its kill clock at a line printed just before the first claim.
#include "app/BinaryRun.h"
#include "app/KillHarness.h"
#include "app/ScenePaths.h"
#include "content/ContentLoader.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using KillHarness::Describe;
using KillHarness::FloatAt;
using KillHarness::IntAt;
using KillHarness::KilledRun;

namespace {

constexpr float c_Gems = 1000.0f;
constexpr int c_LevelsEach = 3;       // each counter covers this many targets
constexpr int c_ClaimedAchievements = 6; // the first rows claimed

const std::string c_DailyClaim = "UI/Screens/ShopScreen/Content/DailyReward/ClaimButton";
const std::string c_Rows = "UI/Screens/AchievementsScreen/Content/List/Achievement";
// Printed by the script: the kill clock starts at the first; the second ends the claims.
const std::string c_StartLine = "MP = float 1000";
const std::string c_EndLine = "T = int 100";

const GameContent& Content()
{
    static const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
    EXPECT_TRUE(content.Ok());
    return content.Content;
}

// The achievements claimed: the first ones whose ladders have c_LevelsEach targets.
std::vector<int> Claimed()
{
    std::vector<int> ids;
    for (const AchievementData& a : Content().Achievements.Achievements)
        if (static_cast<int>(a.ObjectiveLevel.size()) >= c_LevelsEach && static_cast<int>(ids.size()) < c_ClaimedAchievements)
            ids.push_back(a.AchievementID);
    return ids;
}

// The counter that covers the first `levels` targets of achievement `id` exactly.
float Covering(int id, int levels)
{
    const auto& targets = Content().Achievements.Achievements.at(static_cast<std::size_t>(id)).ObjectiveLevel;
    float sum = 0.0f;
    for (int level = 0; level < levels; ++level)
        sum += targets.at(static_cast<std::size_t>(level));
    return sum;
}

// A saved game past the tutorial, with gems, the shop unlocked and counters that cover
// c_LevelsEach targets of every achievement claimed. It has never claimed a daily reward,
// so its first start is a new day.
KillHarness::Rows Saved()
{
    KillHarness::Rows rows = {{"MP", c_Gems}, {"SBL3", 1}, {"T", 100}};
    for (const int id : Claimed())
        rows.emplace_back("AA" + std::to_string(id), Covering(id, c_LevelsEach));
    return rows;
}

// What the prepared store offers in the game: the daily reward's claim button pressable,
// a row for every achievement claimed.
struct Features {
    bool daily = false;
    bool achievements = false;
};

Features InTheGame(const fs::path& dataDir)
{
    Engine::RuntimeOptions options = TestSupport::HeadlessOptions(1);
    options.dataDir = dataDir.string();
    Engine::Runtime runtime(options);
    std::string error;
    Features found;
    if (!runtime.Open(&error) || !TestSupport::StartShippedGame(runtime)) {
        ADD_FAILURE() << error;
        return found;
    }
    found.daily = App::ScenePaths::FindObject(runtime.scene(), c_DailyClaim, &error) != nullptr;
    const std::vector<int> ids = Claimed();
    found.achievements = !ids.empty();
    for (const int id : ids)
        found.achievements =
            found.achievements &&
            App::ScenePaths::FindObject(runtime.scene(), c_Rows + std::to_string(id) + "/ClaimButton", &error) != nullptr;
    return found;
}

// The player opens the shop and claims the day's gems, then opens the achievements screen
// and claims every row's levels in turn, a frame apart, so the kill moments fall between and
// inside the frames that write.
std::string Script(const Features& features)
{
    std::string script = "frames 1\npress UI/BottomBar/ScreenButton3\nwait 1\npref get MP\n";
    if (features.daily)
        script += "press " + c_DailyClaim + "\nframes 2\n";
    if (features.achievements) {
        script += "press UI/BottomBar/ScreenButton5\nframes 2\n";
        for (int level = 0; level < c_LevelsEach; ++level)
            for (const int id : Claimed())
                script += "press " + c_Rows + std::to_string(id) + "/ClaimButton\nframes 1\n";
    }
    return script + "frames 10\npref get T\n";
}

// Whether the store adds up (see the top); *why says how it does not. *daily and *levels
// say how far the claims got.
bool AddsUp(const std::map<std::string, KillHarness::Value>& rows, bool* daily, int* levels, std::string* why)
{
    const GameContent& content = Content();
    const AchievementsData& data = content.Achievements;
    *daily = IntAt(rows, "DRR") == 0;
    *levels = 0;
    std::string problems;
    for (const int id : Claimed()) {
        const std::string key = std::to_string(id);
        const int level = IntAt(rows, "AL" + key).value_or(0);
        *levels += level;
        const float counter = FloatAt(rows, "AA" + key).value_or(-1.0f);
        const float left = Covering(id, c_LevelsEach) - Covering(id, level);
        if (counter != left)
            problems += "achievement " + key + " has " + std::to_string(level) + " levels claimed and its counter reads " +
                        std::to_string(counter) + " where " + std::to_string(left) + " is left; ";
    }
    const double gems = static_cast<double>(FloatAt(rows, "MP").value_or(-1.0f));
    const double paid = (*daily ? static_cast<double>(content.Economy.DailyRewardGemValue) : 0.0) +
                        static_cast<double>(data.AchievementGemReward) * *levels;
    if (gems != static_cast<double>(c_Gems) + paid)
        problems += "the gems read " + std::to_string(gems) + " where the claims recorded pay " + std::to_string(paid) +
                    " over " + std::to_string(c_Gems) + "; ";
    const int points = IntAt(rows, "AP").value_or(0);
    if (points != data.AchievementPointsReward * *levels)
        problems += "the points read " + std::to_string(points) + " for " + std::to_string(*levels) + " levels; ";
    *why = problems + "store:" + Describe(rows);
    return problems.empty();
}

} // namespace

TEST(RewardKill, AGameKilledAroundTheDailyAndAchievementClaimsNeverPaysGemsWithoutTheClaimOrTheClaimWithoutGems)
{
    BinaryRun::TempDir dir;
    const fs::path probeDir = dir.path / "probe";
    KillHarness::PrepareStore(probeDir, Saved());
    const Features features = InTheGame(probeDir);
    if (!features.daily && !features.achievements)
        GTEST_SKIP() << "the game has neither the daily reward's claim button nor achievement rows";
    const fs::path scriptPath = dir.path / "claims.script";
    std::ofstream(scriptPath) << Script(features);
    const int allLevels = features.achievements ? c_LevelsEach * static_cast<int>(Claimed().size()) : 0;

    // The uninterrupted run: every claim went through, and when it ended.
    const fs::path referenceDir = dir.path / "reference";
    KillHarness::PrepareStore(referenceDir, Saved());
    const KilledRun whole = KillHarness::RunGame(scriptPath, referenceDir, std::nullopt, c_StartLine);
    ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << "the script failed, status " << whole.status;
    const double endAt = KillHarness::LineTime(whole, c_EndLine);
    {
        bool daily = false;
        int levels = 0;
        std::string why;
        EXPECT_TRUE(AddsUp(KillHarness::ReadStore(referenceDir), &daily, &levels, &why)) << why;
        ASSERT_EQ(daily, features.daily) << why;
        ASSERT_EQ(levels, allLevels) << why;
    }

    // Kill moments drawn evenly over the claims, four games at a time.
    int none = 0, some = 0, all = 0;
    const int ranToTheEnd = KillHarness::KillAtRandomMoments(
        dir.path, scriptPath, Saved(), c_StartLine, endAt, 52, 4, 20261225, [&](const KilledRun&, int index) {
            bool daily = false;
            int levels = 0;
            std::string why;
            EXPECT_TRUE(AddsUp(KillHarness::ReadStore(dir.path / ("run" + std::to_string(index))), &daily, &levels, &why))
                << why;
            const int claims = (daily ? 1 : 0) + levels;
            const int allClaims = (features.daily ? 1 : 0) + allLevels;
            (claims == 0 ? none : claims == allClaims ? all : some)++;
        });
    std::printf("reward kills: %d stores with no claim yet, %d part way, %d with every claim; %d finished first "
                "(claims over %.3f s)\n",
                none, some, all, ranToTheEnd, endAt);
    // The moments fall among the claims, not all before or after them.
    EXPECT_GT(some, 0);
}
