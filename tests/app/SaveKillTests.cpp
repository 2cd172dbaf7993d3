// The saved game survives being killed at any moment of a long play. The player's game
// simulates a game on one data folder with the autoplayer (it taps, buys balls, upgrades,
// modules and cards, levels, claims achievements and the daily reward, picks perks),
// writing the store every frame, and is killed with SIGKILL at a random moment; the next
// round goes on from the store the kill left, many times over. (A round is too short for
// the autoplayer to prestige, which waits for ten game minutes of a run; the prestige's
// own kill test covers it.) After every kill:
//
// - the store opens as it is: nothing moved aside, nothing skipped or rebuilt, in the
//   test's read nor in the game's own log, and no damaged file beside it;
// - no figure that only grows went back: the store may lose at most the frame that was
//   being written, and that frame came after the last read-back, so every such value is at
//   least what the previous kill left;
// - the game plays on from it: every round that reached its frames ends killed (never on
//   its own, never refused); after the last kill each game plays one more round to its end
//   in game time, which must add to its lifetime figures and levels (a round cut short in
//   wall time may end before the first block breaks on a loaded machine).
//
// Most kills fall among the frames (0.2 to 1.5 s after the progress bar first shows); one
// round in four is killed while the game starts (its store opened, the saved game loaded,
// the scene built and its first frame run). The moments come from a
// seeded generator: SHATTERFIELD_KILL_SEED repeats a run, SHATTERFIELD_KILL_ROUNDS sets
// how many kills (50 by default).
#include "app/BinaryRun.h"
#include "app/KillHarness.h"
#include "foundation/SavedKey.h"
#include "foundation/SavedKeys.h"
#include "platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using KillHarness::FloatAt;
using KillHarness::IntAt;
using KillHarness::KilledRun;
using Value = KillHarness::Value;

namespace {

// The keys whose values only ever grow, and why: a prestige keeps them all (the run reset
// deletes none of them) and nothing the simulated player does takes from them.
struct Growing {
    const SavedKey& row;
    const char* why;
};
const std::vector<Growing>& GrowingKeys()
{
    static const std::vector<Growing> keys = {
        {SavedKeys::TotalMoneyEarned.row(), "every coin earned is added, over all runs"},
        {SavedKeys::LifetimeCoinsEarned.row(), "the lifetime statistic of coins earned"},
        {SavedKeys::LifetimeGemsEarned.row(), "the lifetime statistic of gems earned"},
        {SavedKeys::LifetimeBlocksDestroyed.row(), "one more for every block broken"},
        {SavedKeys::TotalLevelsCompleted.row(), "one more for every level completed, over all runs"},
        {SavedKeys::Gold.row(), "a prestige adds gold and nothing spends it"},
        {SavedKeys::AchievementPoints.row(), "every claim adds points"},
        {SavedKeys::AchievementLevel.row(), "an achievement's claims so far"},
        {SavedKeys::CardsPurchased.row(), "a count of draws"},
        {SavedKeys::CardLevel.row(), "a draw raises a card's level and nothing lowers it"},
        {SavedKeys::EquipSlotsPurchased.row(), "a count of slots bought"},
        {SavedKeys::GemModuleLevel.row(), "gem module levels are bought for good"},
        {SavedKeys::PerkLevel.row(), "a pick raises a perk's level for good"},
        {SavedKeys::PerkOffersOpened.row(), "a count of offers opened"},
        {SavedKeys::TutorialPhase.row(), "the tutorial only moves on"},
        {SavedKeys::ScreenButtonUnlocked.row(), "a screen's button, once unlocked, stays unlocked"},
        {SavedKeys::PrestigeHintSeen.row(), "set once the prestige popup was opened with gold stored"},
    };
    return keys;
}

const Growing* GrowingRow(const std::string& key)
{
    for (const Growing& growing : GrowingKeys())
        if (growing.row.Matches(key))
            return &growing;
    return nullptr;
}

double Number(const Value& value)
{
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return *i;
    if (const auto* f = std::get_if<float>(&value))
        return static_cast<double>(*f);
    return 0.0;
}

std::string Text(const Value& value)
{
    std::string text;
    std::visit(
        [&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                text = '"' + v + '"';
            else
                text = std::to_string(v);
        },
        value);
    return text;
}

// Every growing value of `before` that `after` lost or lowered, one line each.
std::vector<std::string> WentBack(const std::map<std::string, Value>& before, const std::map<std::string, Value>& after)
{
    std::vector<std::string> found;
    for (const auto& [key, was] : before) {
        const Growing* growing = GrowingRow(key);
        if (growing == nullptr)
            continue;
        const auto it = after.find(key);
        if (it == after.end())
            found.push_back(key + " (" + growing->why + ") was " + Text(was) + " and is gone");
        else if (it->second.index() != was.index() || Number(it->second) < Number(was))
            found.push_back(key + " (" + growing->why + ") went from " + Text(was) + " to " + Text(it->second));
    }
    return found;
}

// What the store says of damage in the game's own log (a file moved aside, a row skipped,
// the key index rebuilt), and any damaged file left beside the store.
std::vector<std::string> DamageIn(const fs::path& data)
{
    std::vector<std::string> found;
    std::ifstream log(data / Engine::DataDirectory::LogFileName);
    for (std::string line; std::getline(log, line);)
        if (line.find("unreadable") != std::string::npos || line.find("Skipped the saved value") != std::string::npos ||
            line.find("key index") != std::string::npos)
            found.push_back("the log says: " + line);
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back("a damaged store was moved aside: " + entry.path().filename().string());
    return found;
}

template <typename T>
T FromEnvironment(const char* name, T fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    return static_cast<T>(std::strtoull(text, nullptr, 10));
}

// The saved games played: the first at its very start, in the tutorial; the others well
// into a run past the tutorial (balls of three kinds with upgrades, coin and gem modules,
// gold, a perk offer earned and not yet opened, coins to spend). Each has gems enough for
// card draws, slots and gem modules.
const KillHarness::Rows& Saved(int chain)
{
    static const KillHarness::Rows fresh = {{"MP", 3000.0f}};
    static const KillHarness::Rows midRun = {
        {"MP", 3000.0f}, {"MB", 50000.0f}, {"MT", 900000.0f}, {"MTR", 200000.0f}, {"MS", 3.0f},
        {"MSS", 2.0f},   {"PL", 4.0f},     {"Level", 6},      {"LVLSTOTAL", 40},  {"T", 9},  
        {"BP", 3},       {"BU0", 1},       {"BU1", 1},        {"BU2", 1},         {"B1UO", 2},
        {"B2UO", 3},     {"B0SPWN", 4},    {"B1SPWN", 2},     {"B2SPWN", 2},      {"B0SPD", 3},
        {"B0DMG", 3},    {"B1DMG", 2},     {"CML0", 5},       {"CML1", 3},        {"CMUC", 8},
        {"GML1", 2},     {"SBL0", 1},      {"SBL1", 1},       {"SBL2", 1},        {"SBL3", 1},
        {"SBL4", 1},     {"SBL5", 1},
    };
    return chain == 0 ? fresh : midRun;
}

// The first frame starts every part of the scene (and paints what they show), which takes a
// while; the progress bar is first drawn once it is over and the frames run at full speed.
// The bar opens with "[." (no game second is a whole cell of it yet), which no log line on
// stderr does ("[error] ...", "[warning] ..."): such a line must not start the kill clock.
const KillHarness::StartAt c_Frames{"[.", true, true};
// From the start of the program, its stderr on the terminal too.
const KillHarness::StartAt c_Spawned{"", false, true};

constexpr int c_Chains = 5; // saved games played side by side, each killed in turn
constexpr double c_EarliestKill = 0.2; // seconds after the progress bar first shows
constexpr double c_LatestKill = 1.5;
constexpr int c_FinalRoundSeconds = 60; // game seconds of the last round, played to its end

struct Chain {
    fs::path data;
    std::map<std::string, Value> start;
    std::map<std::string, Value> last; // the previous kill's read-back
    double startup = 3.0;              // seconds from the game's start to its frames, as last seen
    int playedRounds = 0;              // rounds killed among the frames
    int grewRounds = 0;                // ... after which the lifetime figures stood higher
};

// Whether the lifetime figures (coins earned, blocks broken) stand higher in `now`.
bool Grew(const std::map<std::string, Value>& before, const std::map<std::string, Value>& now)
{
    for (const char* key : {"MT", "LFTM_BD"})
        if (FloatAt(now, key).value_or(0.0f) > FloatAt(before, key).value_or(0.0f))
            return true;
    return false;
}

std::string Summary(const std::map<std::string, Value>& rows)
{
    std::string text;
    for (const char* key : {"MT", "LVLSTOTAL", "LFTM_BD", "MS", "AP", "NPCP", "T"}) {
        const auto it = rows.find(key);
        text += std::string(" ") + key + "=" + (it == rows.end() ? "-" : Text(it->second));
    }
    return text;
}

} // namespace

TEST(SaveKill, AGameKilledAtRandomMomentsOfALongPlayReopensWholeKeepsWhatOnlyGrowsAndPlaysOn)
{
    const int rounds = FromEnvironment<int>("SHATTERFIELD_KILL_ROUNDS", 50);
    const auto seed = FromEnvironment<std::uint32_t>("SHATTERFIELD_KILL_SEED", 20261225);
    SCOPED_TRACE("kill moments drawn from seed " + std::to_string(seed) + " (SHATTERFIELD_KILL_SEED=" +
                 std::to_string(seed) + " repeats them)");
    ASSERT_GT(rounds, 0);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    BinaryRun::TempDir dir;
    std::vector<Chain> chains(c_Chains);
    for (int c = 0; c < c_Chains; ++c) {
        Chain& chain = chains[static_cast<std::size_t>(c)];
        chain.data = dir.path / ("game" + std::to_string(c));
        KillHarness::PrepareStore(chain.data, Saved(c));
        chain.start = chain.last = KillHarness::ReadStore(chain.data);
    }

    int kills = 0, duringStartup = 0, endedAlone = 0;
    while (kills < rounds) {
        struct Plan {
            bool startup;
            double moment;
            std::uint64_t gameSeed;
        };
        std::vector<Plan> plans;
        std::vector<KilledRun> runs(c_Chains);
        std::vector<std::thread> games;
        for (int c = 0; c < c_Chains && kills + c < rounds; ++c) {
            const Chain& chain = chains[static_cast<std::size_t>(c)];
            const bool startup = unit(random) < 0.25;
            const double moment = startup ? unit(random) * chain.startup
                                          : c_EarliestKill + unit(random) * (c_LatestKill - c_EarliestKill);
            plans.push_back({startup, moment, random()});
            const std::vector<std::string> args = {"simulate",   "--seconds", "259200", "--seed",
                                                   std::to_string(plans.back().gameSeed), "--data-dir",
                                                   chain.data.string()};
            games.emplace_back([&runs, c, args, plan = plans.back()] {
                runs[static_cast<std::size_t>(c)] =
                    KillHarness::RunPlayer(args, plan.moment, plan.startup ? c_Spawned : c_Frames);
            });
        }
        for (std::thread& game : games)
            game.join();

        for (std::size_t c = 0; c < plans.size(); ++c, ++kills) {
            Chain& chain = chains[c];
            const Plan& plan = plans[c];
            const KilledRun& run = runs[c];
            SCOPED_TRACE("kill " + std::to_string(kills) + " (game " + std::to_string(c) + ", simulate --seed " +
                         std::to_string(plan.gameSeed) + "), " + std::to_string(plan.moment) + " s after " +
                         (plan.startup ? "the start" : "the frames began"));
            if (plan.startup)
                ++duringStartup;
            else if (run.startedAfter >= 0)
                chain.startup = run.startedAfter;
            if (!KillHarness::Killed(run)) {
                ++endedAlone;
                std::string printed;
                for (const KillHarness::Timed& line : run.lines)
                    printed += "\n  " + line.line;
                ADD_FAILURE() << "the game ended on its own (status " << run.status << ") before its kill:" << printed;
            }
            EXPECT_TRUE(plan.startup || run.startedAfter >= 0) << "the game never began its frames";
            for (const KillHarness::Timed& line : run.lines)
                if (line.line.find("preference store") != std::string::npos ||
                    line.line.find("progress was not saved") != std::string::npos)
                    ADD_FAILURE() << "the game said: " << line.line;

            const std::map<std::string, Value> now = KillHarness::ReadStore(chain.data);
            for (const std::string& problem : DamageIn(chain.data))
                ADD_FAILURE() << problem;
            for (const std::string& problem : WentBack(chain.last, now))
                ADD_FAILURE() << problem << "\n  before:" << Summary(chain.last) << "\n  after: " << Summary(now);
            if (!plan.startup && run.startedAfter >= 0) {
                ++chain.playedRounds;
                chain.grewRounds += Grew(chain.last, now) ? 1 : 0;
            }
            chain.last = now;
        }
        if (::testing::Test::HasFailure())
            break;
    }

    if (::testing::Test::HasFailure())
        return;

    // The games play on from the store the last kill left: one more round of each, this time
    // played to its end in game time (a kill measured in wall time may land before the first
    // block breaks on a loaded machine, so the rounds above prove nothing of progress), which
    // must start cleanly and add to the lifetime figures and the levels.
    std::vector<KilledRun> finals(c_Chains);
    std::vector<std::thread> games;
    for (int c = 0; c < c_Chains; ++c)
        games.emplace_back([&finals, &chains, c] {
            const Chain& chain = chains[static_cast<std::size_t>(c)];
            finals[static_cast<std::size_t>(c)] = KillHarness::RunPlayer(
                {"simulate", "--seconds", std::to_string(c_FinalRoundSeconds), "--seed", "1", "--data-dir",
                 chain.data.string()},
                std::nullopt, c_Frames);
        });
    for (std::thread& game : games)
        game.join();
    for (int c = 0; c < c_Chains; ++c) {
        const Chain& chain = chains[static_cast<std::size_t>(c)];
        const KilledRun& run = finals[static_cast<std::size_t>(c)];
        const std::map<std::string, Value> after = KillHarness::ReadStore(chain.data);
        SCOPED_TRACE(chain.data.filename().string() + ":" + Summary(chain.last) + "\n  after the last round:" +
                     Summary(after));
        EXPECT_EQ(run.status, 0) << "the last round did not end well";
        for (const std::string& problem : DamageIn(chain.data))
            ADD_FAILURE() << problem;
        for (const std::string& problem : WentBack(chain.last, after))
            ADD_FAILURE() << problem;
        EXPECT_GT(FloatAt(after, "MT").value_or(0.0f), FloatAt(chain.last, "MT").value_or(0.0f)) << "the lifetime coins";
        EXPECT_GT(FloatAt(after, "LFTM_BD").value_or(0.0f), FloatAt(chain.last, "LFTM_BD").value_or(0.0f))
            << "the blocks broken";
        EXPECT_GT(IntAt(after, "LVLSTOTAL").value_or(0), IntAt(chain.start, "LVLSTOTAL").value_or(0))
            << "the levels completed";
        std::printf("save kills, %s: %d of %d killed rounds among the frames added to it; from%s\n  to  %s\n"
                    "  and after %d game seconds more:%s\n",
                    chain.data.filename().string().c_str(), chain.grewRounds, chain.playedRounds,
                    Summary(chain.start).c_str(), Summary(chain.last).c_str(), c_FinalRoundSeconds,
                    Summary(after).c_str());
    }
    std::printf("save kills: %d kills (%d while the game started), %d games ended on their own, seed %u\n", kills,
                duringStartup, endedAlone, seed);
}
