// A prestige is all or nothing on disk. The real game plays a rich run from a prepared
// store, opens the prestige popup, confirms and plays on past the reload; it is killed with
// SIGKILL at random moments spread from before the confirm press to after the reload, many
// times over. Each killed store must read either as before the prestige (the gold still in
// storage, the run's keys all there) or as after it (the gold moved once, every key of the
// run gone): never gold lost or counted twice, never a mix of the two.
//
// The game's stdout is a terminal here, so each line a script prints arrives at once: the
// test starts its kill clock at a line printed just before the game goes on to the press.
#include "app/BinaryRun.h"
#include "app/KillHarness.h"
#include "foundation/SavedKey.h"
#include "foundation/SavedKeys.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using KillHarness::Describe;
using KillHarness::FloatAt;
using KillHarness::KilledRun;
using KillHarness::LineTime;
using KillHarness::ReadStore;
using Value = KillHarness::Value;

namespace {

// The run the player is about to trade: gold waiting in storage, coins, a level, three
// kinds of ball with 16 balls in play and upgrades, coin modules, and what the prestige
// keeps (gold, gems, fragments, a gem module, lifetime totals, the finished tutorial).
// "DB", "MSPNT" and "PLCV" are written by nothing but are deleted by the run reset.
const std::vector<std::pair<std::string, Value>>& RichRun()
{
    static const std::vector<std::pair<std::string, Value>> rows = {
        {"MSS", 7.0f},        {"MS", 3.0f},         {"MB", 123456.0f},   {"MTR", 200000.0f},
        {"MTSTR", 76544.0f},  {"MT", 900000.0f},    {"MP", 50.0f},       {"PLC", 2.5f},
        {"PL", 4.0f},         {"Level", 6},         {"LVLSTOTAL", 40},   {"T", 100},
        {"BP", 3},            {"BU0", 1},           {"BU1", 1},          {"BU2", 1},
        {"B1UO", 2},          {"B2UO", 3},          {"B0SPWN", 8},       {"B1SPWN", 5},
        {"B2SPWN", 3},       {"B0SPD", 5},         {"B0DMG", 6},        {"B1SPD", 2},
        {"B1DMG", 3},         {"B2DMG", 2},         {"CML0", 5},         {"CML1", 3},
        {"CML5", 2},          {"CML11", 1},         {"CMUC", 11},        {"GML1", 2},
        {"DB", 1},            {"MSPNT", 1},         {"PLCV", 1},
    };
    return rows;
}

constexpr float c_Storage = 7.0f;
constexpr float c_Gold = 3.0f;

// Printed by the script: the kill clock starts at the first; the others mark the press and
// the end of the new run's first seconds in the uninterrupted run.
const std::string c_StartLine = "PLC = float 2.5";
const std::string c_PressLine = "MSS = float 7";
const std::string c_ReloadedLine = "BUOD = ";

// The balls fly for a while, the player opens the prestige popup from the gold cell of the
// status bar, presses its prestige button and confirms; the reset image's tween runs, the
// scene reloads, and the player taps the new run's first blocks.
std::string Script()
{
    std::string script = "frames 1\npref get PLC\nwait 3\n"
                         "press UI/StatusBar/Cells/Gold\nwait 0.5\n"
                         "press UI/Popups/PrestigePopup/PrestigeButton\nwait 0.5\n"
                         "pref get MSS\n"
                         "press UI/Popups/PrestigeConfirmation/ConfirmButton\n"
                         "wait 2\npref get BUOD\n";
    for (int round = 0; round < 4; ++round)
        for (const int x : {108, 204, 300, 396, 684, 780})
            script += "tap " + std::to_string(x) + " 1347\nframes 20\n";
    return script + "wait 60\npref get MS\n";
}

void PrepareStore(const fs::path& dataDir) { KillHarness::PrepareStore(dataDir, RichRun()); }

KilledRun RunGame(const fs::path& scriptPath, const fs::path& dataDir, std::optional<double> killAfter)
{
    return KillHarness::RunGame(scriptPath, dataDir, killAfter, c_StartLine);
}

bool IsRunKey(const std::string& key)
{
    const SavedKey* row = SavedKeys::Find(key);
    return row != nullptr && row->DeletedByRunReset(true);
}

std::string Describe(const std::map<std::string, Value>& rows)
{
    std::ostringstream out;
    for (const auto& [key, value] : rows) {
        out << ' ' << key << '=';
        std::visit([&](const auto& v) { out << v; }, value);
    }
    return out.str();
}

// What a killed store reads as. Before: the gold still in storage, "MS" untouched, the
// run's keys all there with what this run cannot change in a few seconds unchanged, and the
// prestige's own writes ("CT") not yet made. After: the storage empty, the gold moved once
// (as in the uninterrupted run), the prestige's time written, and every key of the run gone
// but what the new run writes itself (kind 0 unlocked at every load; coins earned by its
// first taps, never more than the uninterrupted run earned).
enum class State { Before, After, Mixed };

struct Reference {
    float gold = 0;  // "MS" after the prestige
    float coins = 0; // "MB" at the end of the new run's first seconds
    float earnedThisRun = 0;
};

State Classify(const std::map<std::string, Value>& rows, const Reference& reference, std::string* why)
{
    const std::optional<float> storage = FloatAt(rows, "MSS");
    const std::optional<float> gold = FloatAt(rows, "MS");
    std::vector<std::string> problems;
    auto require = [&](bool ok, const std::string& what) {
        if (!ok)
            problems.push_back(what);
    };
    // What a prestige keeps, whichever side the store is on.
    require(FloatAt(rows, "MP") == 50.0f, "the gems changed");
    require(FloatAt(rows, "PLC") == 2.5f, "the fragments changed");
    require(rows.count("GML1") == 1 && rows.at("GML1") == Value{std::int32_t{2}}, "the gem module changed");
    require(FloatAt(rows, "MT").value_or(0) >= 900000.0f, "the lifetime coins went down");

    if (storage == c_Storage && gold == c_Gold) {
        for (const auto& [key, value] : RichRun()) {
            if (!IsRunKey(key))
                continue;
            const auto it = rows.find(key);
            require(it != rows.end(), key + " is missing");
            if (it == rows.end())
                continue;
            // Coins, the run's earnings and the level move while the balls fly.
            if (key == "MB" || key == "MTR" || key == "Level")
                continue;
            require(it->second == value, key + " changed");
        }
        require(rows.count("CT") == 0, "the prestige's time is written");
        if (problems.empty())
            return State::Before;
    } else if (storage == 0.0f && gold == reference.gold) {
        for (const auto& [key, value] : rows) {
            if (!IsRunKey(key))
                continue;
            if (key == "BU0" && value == Value{std::int32_t{1}})
                continue;
            if (key == "MB" && FloatAt(rows, key).value_or(1e30f) <= reference.coins)
                continue;
            if (key == "MTR" && FloatAt(rows, key).value_or(1e30f) <= reference.earnedThisRun)
                continue;
            problems.push_back(key + " is still there");
        }
        require(rows.count("CT") == 1, "the prestige's time is missing");
        require(rows.count("BUOD") == 1, "the next unlock order is missing");
        if (problems.empty())
            return State::After;
    } else {
        problems.push_back("the gold is neither before nor after the prestige");
    }
    std::ostringstream text;
    for (const std::string& p : problems)
        text << p << "; ";
    *why = text.str() + "store:" + Describe(rows);
    return State::Mixed;
}

} // namespace

TEST(PrestigeKill, AGameKilledAroundTheConfirmPressReopensWhollyBeforeOrWhollyAfterThePrestige)
{
    BinaryRun::TempDir dir;
    const fs::path scriptPath = dir.path / "prestige.script";
    std::ofstream(scriptPath) << Script();

    // The uninterrupted run: what the store holds after the prestige, and when (after the
    // start line) the game reached the press and the new run.
    const fs::path referenceDir = dir.path / "reference";
    PrepareStore(referenceDir);
    const KilledRun whole = RunGame(scriptPath, referenceDir, std::nullopt);
    ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << "the script failed, status "
                                                                          << whole.status;
    const double pressAt = LineTime(whole, c_PressLine);
    const double reloadedAt = LineTime(whole, c_ReloadedLine);
    const double endAt = whole.lines.back().seconds;
    const std::map<std::string, Value> after = ReadStore(referenceDir);
    Reference reference{FloatAt(after, "MS").value_or(-1), FloatAt(after, "MB").value_or(0),
                        FloatAt(after, "MTR").value_or(0)};
    // At least the stored gold, rounded, is gained.
    ASSERT_GE(reference.gold, c_Gold + c_Storage);
    {
        std::string why;
        ASSERT_EQ(Classify(after, reference, &why), State::After) << why;
    }

    // Kill moments in four bands of ten, each drawn evenly: before the press, from the
    // press to the new run (the reset image's tween and the reload), the first 30 ms after
    // the press (where its writes reach the disk), and the new run's first seconds. Four
    // games at a time.
    constexpr int c_Runs = 40;
    constexpr int c_AtOnce = 4;
    std::mt19937 random(20261224);
    std::uniform_real_distribution<double> bands[] = {
        std::uniform_real_distribution<double>(0.0, pressAt),
        std::uniform_real_distribution<double>(pressAt, reloadedAt),
        std::uniform_real_distribution<double>(pressAt, pressAt + 0.03),
        std::uniform_real_distribution<double>(reloadedAt, endAt),
    };
    int before = 0, afterCount = 0, beforePress = 0, duringTween = 0, afterReload = 0, ranToTheEnd = 0;
    for (int batch = 0; batch < c_Runs / c_AtOnce; ++batch) {
        std::vector<double> delays;
        std::vector<KilledRun> runs(c_AtOnce);
        std::vector<std::thread> games;
        for (int i = 0; i < c_AtOnce; ++i) {
            delays.push_back(bands[(batch * c_AtOnce + i) % 4](random));
            const fs::path data = dir.path / ("run" + std::to_string(batch * c_AtOnce + i));
            PrepareStore(data);
            games.emplace_back([&runs, i, &scriptPath, data, delay = delays.back()] {
                runs[i] = RunGame(scriptPath, data, delay);
            });
        }
        for (std::thread& game : games)
            game.join();
        for (int i = 0; i < c_AtOnce; ++i) {
            const int index = batch * c_AtOnce + i;
            SCOPED_TRACE("run " + std::to_string(index) + ", killed " + std::to_string(delays[i]) + " s after the start");
            const KilledRun& run = runs[i];
            // A game slowed by its neighbours may finish the script first: its store must
            // read as after the prestige all the same.
            const bool killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
            EXPECT_TRUE(killed || (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)) << "status " << run.status;
            if (!killed)
                ++ranToTheEnd;
            (delays[i] < pressAt ? beforePress : delays[i] < reloadedAt ? duringTween : afterReload)++;
            std::string why;
            const State state = Classify(ReadStore(dir.path / ("run" + std::to_string(index))), reference, &why);
            EXPECT_NE(state, State::Mixed) << why;
            if (state == State::After)
                ++afterCount;
            if (state == State::Before)
                ++before;
        }
        if (::testing::Test::HasFailure())
            break;
    }
    std::printf("prestige kills: %d reopened before the prestige, %d after it; %d killed before the press, "
                "%d between the press and the new run, %d in the new run, %d finished first (press at %.3f s, new "
                "run at %.3f s, end at %.3f s)\n",
                before, afterCount, beforePress, duringTween, afterReload, ranToTheEnd, pressAt, reloadedAt, endAt);
    // The moments reach both sides of the press.
    EXPECT_GT(before, 0);
    EXPECT_GT(afterCount, 0);
}
