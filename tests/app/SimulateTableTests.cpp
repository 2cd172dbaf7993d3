// End-to-end tests of the simulator's autoplayer, minute table and CSV file, on the real
// binary. A fresh game has no coins and no ball, so the runs that must buy continue a saved
// game given coins by the binary's own script command; the runs that must clear levels
// also play on a copy of the shipped content whose blocks break after a few hits.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using BinaryRun::Result;
using BinaryRun::TempDir;

using BinaryRun::Lines;

namespace {
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A saved game in `dir` holding `coins` coins (and `goldStorage` gold waiting for a
// prestige), written by `shatterfield script`.
void SaveCoins(const fs::path& dir, float coins, float goldStorage = 0.0f)
{
    const fs::path script = dir / "give-coins.txt";
    std::ofstream(script) << "pref set MB float " << coins << "\npref set MSS float " << goldStorage
                          << "\npref set T int 100\nframes 1\n"; // past the tutorial
    const Result r = BinaryRun::Run("script " + Quoted(script) + " --data-dir " + Quoted(dir));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    fs::remove(script);
}

// The shipped content with every block shape's life set to `base` plus `perLevel` a level;
// returns the environment that points the binary at it.
std::string BlocksOfLife(const fs::path& dir, const std::string& base, const std::string& perLevel)
{
    for (const auto& entry : fs::directory_iterator(fs::path(SHATTERFIELD_CONTENT_SOURCE)))
        fs::copy(entry.path(), dir / entry.path().filename());
    std::ifstream in(dir / "blocks.toml");
    const std::string original((std::istreambuf_iterator<char>(in)), {});
    std::string soft;
    std::istringstream lines(original);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("life_base = ", 0) == 0)
            line = "life_base = " + base;
        else if (line.rfind("life_per_level = ", 0) == 0)
            line = "life_per_level = " + perLevel;
        soft += line + "\n";
    }
    EXPECT_NE(soft, original) << "blocks.toml no longer has the life keys this test rewrites";
    std::ofstream(dir / "blocks.toml", std::ios::trunc) << soft;
    return "SHATTERFIELD_CONTENT_DIR=" + Quoted(dir);
}

// Blocks that break fast: 3 life plus 1 a level.
std::string SoftBlocks(const fs::path& dir) { return BlocksOfLife(dir, "3", "1"); }
// Blocks that nothing breaks in a minute: no coins come but the ones a test gives.
std::string SturdyBlocks(const fs::path& dir) { return BlocksOfLife(dir, "1000000", "0"); }

// The table's lines: the header and the rows, up to the summary.
std::vector<std::string> TableOf(const std::string& out)
{
    std::vector<std::string> table;
    for (const std::string& line : Lines(out)) {
        if (line == "simulation finished")
            break;
        table.push_back(line);
    }
    return table;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool ParsesAsNumber(const std::string& text, double* value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size();
}

// A whole number that follows `label` in the summary, or -1.
long long SummaryNumber(const std::string& out, const std::string& label)
{
    const std::size_t at = out.find("\n  " + label + " ");
    if (at == std::string::npos)
        return -1;
    std::size_t digits = out.find_first_not_of(' ', at + 3 + label.size());
    if (digits == std::string::npos || out[digits] < '0' || out[digits] > '9')
        return -1;
    return std::stoll(out.substr(digits));
}
} // namespace

TEST(SimulateTable, OneRowEveryGameMinuteAndTheSummaryOfTheRun)
{
    const Result r = BinaryRun::Run("simulate --seconds 180 --seed 3");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> table = TableOf(r.out);
    ASSERT_EQ(table.size(), 4u) << r.out;
    EXPECT_EQ(Words(table[0]), (std::vector<std::string>{"time", "level", "coins", "balls", "kinds", "gold", "storage",
                                                         "prestiges", "gold", "coin-mod", "gem-mod", "cards", "equipped",
                                                         "skills", "perks", "coins/min", "gems", "tutorial",
                                                         "trophies", "daily", "booster", "offline", "drones", "offers"}));
    const char* times[] = {"1:00", "2:00", "3:00"};
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string> row = Words(table[static_cast<std::size_t>(i) + 1]);
        ASSERT_EQ(row.size(), 23u) << table[static_cast<std::size_t>(i) + 1];
        EXPECT_EQ(row[0], times[i]);
    }
    EXPECT_EQ(SummaryNumber(r.out, "frames"), 10800);
    EXPECT_NE(r.out.find("  kinds         Basic Ball: from the start\n"), std::string::npos) << r.out;
    // A new player starts with nothing: the autoplayer's taps earn the first coins, which buy
    // the first balls, which clear the first level.
    EXPECT_GT(SummaryNumber(r.out, "taps"), 0) << r.out;
    EXPECT_GT(SummaryNumber(r.out, "purchases"), 0) << r.out;
    EXPECT_GT(SummaryNumber(r.out, "final level"), 1) << r.out;
}

TEST(SimulateTable, TheAutoplayerSpendsTheCoinsOfASavedGameAndIdleDoesNot)
{
    // Blocks that nothing breaks: the saved coins are all there is to spend.
    TempDir playing, idle, content;
    const std::string sturdy = SturdyBlocks(content.path);
    SaveCoins(playing.path, 1000.0f);
    SaveCoins(idle.path, 1000.0f);

    const Result r = BinaryRun::Run("simulate --seconds 60 --data-dir " + Quoted(playing.path), sturdy);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> table = TableOf(r.out);
    ASSERT_EQ(table.size(), 2u) << r.out;
    const std::vector<std::string> row = Words(table[1]);
    ASSERT_EQ(row.size(), 23u);
    EXPECT_GT(std::stoi(row[3]), 0) << "balls in play";
    EXPECT_GE(std::stod(row[2]), 0.0) << "never more than the coins held";
    EXPECT_GT(SummaryNumber(r.out, "purchases"), 0) << r.out;
    const long long spent = SummaryNumber(r.out, "coins spent");
    EXPECT_GT(spent, 0);
    EXPECT_LE(spent, 1000);

    const Result still = BinaryRun::Run("simulate --seconds 60 --idle --data-dir " + Quoted(idle.path), sturdy);
    ASSERT_EQ(still.exitCode, 0) << still.err;
    EXPECT_EQ(Words(TableOf(still.out).at(1)),
              (std::vector<std::string>{"1:00", "1", "1000", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                        "10", "done", "0", "0", "0", "0", "0", "0"}));
    EXPECT_NE(still.out.find("  purchases     none (idle run)\n"), std::string::npos) << still.out;
}

TEST(SimulateTable, TheCsvHasTheHeaderAndARowOfNumbersEveryMinute)
{
    TempDir save, content, out;
    SaveCoins(save.path, 1000.0f);
    const std::string env = SoftBlocks(content.path);
    const fs::path csv = out.path / "run.csv";
    const Result r =
        BinaryRun::Run("simulate --seconds 180 --data-dir " + Quoted(save.path) + " --csv " + Quoted(csv), env);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    std::ifstream in(csv);
    const std::vector<std::string> lines = Lines(std::string((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_EQ(lines.size(), 4u);
    std::vector<double> coinModules;
    EXPECT_EQ(lines[0], "time_s,level,coins,balls_in_play,kinds_unlocked,gold_storage,prestiges,gold,coin_modules,"
                        "gem_modules,cards_owned,cards_equipped,skills_fired,perks_picked,coins_per_min,gems,"
                        "tutorial_phase,achievements_claimed,daily_rewards,booster_s,offline_taken,offline_coins,drones_shot,ad_offers_taken");
    const std::vector<std::string> table = TableOf(r.out);
    ASSERT_EQ(table.size(), 4u) << r.out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        std::vector<double> fields;
        std::stringstream row(lines[i]);
        for (std::string field; std::getline(row, field, ',');) {
            double value = 0.0;
            EXPECT_TRUE(ParsesAsNumber(field, &value)) << field;
            fields.push_back(value);
        }
        ASSERT_EQ(fields.size(), 24u);
        EXPECT_EQ(fields[0], 60.0 * static_cast<double>(i));
        // The same level, balls, kinds, prestiges, module levels as the terminal's row.
        const std::vector<std::string> shown = Words(table[i]);
        for (std::size_t column : {1u, 3u, 4u, 6u, 8u, 9u, 10u, 11u, 12u, 13u, 17u, 18u, 19u, 20u})
            EXPECT_EQ(fields[column], std::stod(shown[column])) << "column " << column;
        EXPECT_GT(fields[14], 0.0) << "blocks that break pay coins every minute";
        coinModules.push_back(fields[8]);
    }
    // The saved coins buy coin modules too (the cheapest upgrades at the start), and each
    // one counts in the table.
    EXPECT_GT(coinModules.back(), 0.0);
    EXPECT_TRUE(std::is_sorted(coinModules.begin(), coinModules.end())) << "no prestige: the levels only grow";
    // With blocks that break, the balls bought clear layouts.
    EXPECT_GT(SummaryNumber(r.out, "final level"), 1) << r.out;
}

TEST(SimulateTable, TheSameSeedGivesTheSameTable)
{
    TempDir first, second, content;
    SaveCoins(first.path, 1000.0f);
    SaveCoins(second.path, 1000.0f);
    const std::string env = SoftBlocks(content.path);
    const Result a = BinaryRun::Run("simulate --seconds 120 --seed 9 --data-dir " + Quoted(first.path), env);
    const Result b = BinaryRun::Run("simulate --seconds 120 --seed 9 --data-dir " + Quoted(second.path), env);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(TableOf(a.out).size(), 3u);
    EXPECT_EQ(TableOf(a.out), TableOf(b.out));
    EXPECT_EQ(SummaryNumber(a.out, "purchases"), SummaryNumber(b.out, "purchases"));
}

TEST(SimulateTable, ACsvPathThatCannotBeWrittenIsAClearErrorWithExitCode1)
{
    TempDir dir;
    const fs::path wanted = dir.path / "no-such-folder" / "run.csv";
    const Result r = BinaryRun::Run("simulate --seconds 60 --csv " + Quoted(wanted));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write the table to " + wanted.string()), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;

    const Result usage = BinaryRun::Run("simulate --seconds 60 --csv");
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("Usage:"), std::string::npos);
}

TEST(SimulateTable, APrestigeThatPaysStartsTheNextRunAndTheLeftModulesStayUnbought)
{
    // Levels that never rise (sturdy blocks) are slow as soon as a run is ten minutes old;
    // six stored gold raise the income by 60 %: the autoplayer prestiges then.
    TempDir save, bare, content, out;
    const std::string sturdy = SturdyBlocks(content.path);
    SaveCoins(save.path, 1000.0f, 6.0f);
    SaveCoins(bare.path, 1000.0f, 6.0f);
    const fs::path csv = out.path / "run.csv";
    const Result r = BinaryRun::Run("simulate --seconds 720 --data-dir " + Quoted(save.path) + " --csv " + Quoted(csv), sturdy);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(SummaryNumber(r.out, "prestiges"), 1) << r.out;
    EXPECT_NE(r.out.find("  runs          run 1: 0:00 to the prestige at 10:0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n                run 2: 10:0"), std::string::npos) << r.out;

    std::ifstream in(csv);
    const std::vector<std::string> lines = Lines(std::string((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_EQ(lines.size(), 13u);
    auto fields = [](const std::string& line) {
        std::vector<std::string> row;
        std::stringstream text(line);
        for (std::string field; std::getline(text, field, ',');)
            row.push_back(field);
        return row;
    };
    // Before: the storage waits and the saved coins bought coin modules; after: the gold
    // is owned, the run's coin modules are gone.
    const std::vector<std::string> before = fields(lines[9]), after = fields(lines[12]);
    EXPECT_EQ(before[5], "6");
    EXPECT_EQ(before[6], "0");
    EXPECT_NE(before[8], "0");
    EXPECT_EQ(after[5], "0");
    EXPECT_EQ(after[6], "1");
    EXPECT_EQ(after[7], "6");
    EXPECT_EQ(after[8], "0");

    const Result left = BinaryRun::Run("simulate --seconds 120 --no-modules --no-prestige --data-dir " + Quoted(bare.path), sturdy);
    ASSERT_EQ(left.exitCode, 0) << left.err;
    const std::vector<std::string> row = Words(TableOf(left.out).at(2));
    ASSERT_EQ(row.size(), 23u);
    EXPECT_EQ(row[8], "0") << "coin modules";
    EXPECT_EQ(row[9], "0") << "gem modules";
    EXPECT_EQ(SummaryNumber(left.out, "prestiges"), 0);
    EXPECT_GT(SummaryNumber(left.out, "purchases"), 0) << "the balls are still bought";
}

TEST(SimulateTable, SavedGemsBuyCardsWhoseSkillsFireUnlessTheOptionsSayNo)
{
    // Gems for the two first draws and the slot the second card waits for; blocks nothing
    // breaks, so no gems come in and the coins are all the saved ones.
    TempDir content;
    const std::string sturdy = SturdyBlocks(content.path);
    auto run = [&sturdy](const std::string& options) {
        TempDir save;
        const fs::path script = save.path / "give-gems.txt";
        std::ofstream(script) << "pref set MP float 150\npref set T int 100\nframes 1\n";
        const Result given = BinaryRun::Run("script " + Quoted(script) + " --data-dir " + Quoted(save.path));
        EXPECT_EQ(given.exitCode, 0) << given.err;
        const Result r =
            BinaryRun::Run("simulate --seconds 60 --no-modules " + options + " --data-dir " + Quoted(save.path), sturdy);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r;
    };
    struct Case {
        const char* options;
        const char* cards;
        const char* equipped;
        bool fires;
    };
    const Case cases[] = {{"", "2", "2", true}, {"--no-skills", "2", "2", false}, {"--no-cards", "0", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const Result r = run(c.options);
        const std::vector<std::string> row = Words(TableOf(r.out).at(1));
        ASSERT_EQ(row.size(), 23u);
        EXPECT_EQ(row[10], c.cards) << "cards owned";
        EXPECT_EQ(row[11], c.equipped) << "cards equipped";
        EXPECT_EQ(row[12] != "0", c.fires) << "skills fired: " << row[12];
        EXPECT_EQ(SummaryNumber(r.out, "cards owned"), std::stoll(c.cards)) << r.out;
        EXPECT_EQ(SummaryNumber(r.out, "skills fired"), std::stoll(row[12])) << r.out;
    }
}

TEST(SimulateTable, AFreshGameFollowsTheTutorialToItsEndAndClaimsTheDaysRewardUnlessToldToStartPastIt)
{
    TempDir out;
    const fs::path csv = out.path / "run.csv";
    const Result r = BinaryRun::Run("simulate --seconds 600 --seed 1 --csv " + Quoted(csv));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\n  tutorial      completed at "), std::string::npos) << r.out;
    EXPECT_EQ(SummaryNumber(r.out, "daily rewards"), 1) << "the first start is a new day: " << r.out;
    EXPECT_GE(SummaryNumber(r.out, "gems claimed"), 50) << r.out;
    EXPECT_GE(SummaryNumber(r.out, "cards owned"), 1) << "the tutorial's draw, paid with the day's gems: " << r.out;
    // The phases only move on, and the table says "done" (-1 in the file) once completed.
    std::ifstream in(csv);
    const std::vector<std::string> lines = Lines(std::string((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_EQ(lines.size(), 11u);
    std::vector<int> phases;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields;
        std::stringstream row(lines[i]);
        for (std::string field; std::getline(row, field, ',');)
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 24u) << lines[i];
        phases.push_back(std::stoi(fields[16]));
        EXPECT_EQ(fields[18], "1") << "the day's reward, claimed by " << lines[i];
    }
    EXPECT_EQ(phases.back(), -1) << lines.back();
    const auto done = std::find(phases.begin(), phases.end(), -1);
    EXPECT_TRUE(std::is_sorted(phases.begin(), done)) << "the phases go forward";
    EXPECT_TRUE(std::all_of(done, phases.end(), [](int phase) { return phase == -1; })) << "completed for good";

    const Result past = BinaryRun::Run("simulate --seconds 60 --seed 1 --no-tutorial");
    ASSERT_EQ(past.exitCode, 0) << past.err;
    EXPECT_NE(past.out.find("\n  tutorial      completed before the start\n"), std::string::npos) << past.out;
    EXPECT_EQ(Words(TableOf(past.out).at(1)).at(16), "done");
}
