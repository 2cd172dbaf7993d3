// End-to-end tests of the real binary: its command line, the simulator and its handling
// of bad data directories and damaged saves.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using BinaryRun::Result;
using BinaryRun::TempDir;

namespace {
Result RunBinary(const std::string& args, const std::string& env = {}) { return BinaryRun::Run(args, env); }
} // namespace

TEST(CommandLine, HelpVersionAndUsageErrors)
{
    const Result help = RunBinary("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("simulate"), std::string::npos);

    const Result version = RunBinary("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("shatterfield "), std::string::npos);

    for (const char* wrong : {"--bogus", "simulate", "simulate --seconds -3", "simulate --seconds 1 --dt 9",
                              "simulate --seconds abc", "fly"}) {
        SCOPED_TRACE(wrong);
        const Result r = RunBinary(wrong);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(Simulate, RunsHeadlessAndPrintsASummary)
{
    const Result r = RunBinary("simulate --seconds 30 --seed 7");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("frames        1800"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("game seconds  30.000"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ratio"), std::string::npos);
    EXPECT_NE(r.out.find("seed          7"), std::string::npos);
}

TEST(Simulate, KeepsItsGameInTheGivenDataDirectory)
{
    TempDir dir;
    const std::string args = "simulate --seconds 5 --data-dir '" + dir.path.string() + "'";
    ASSERT_EQ(RunBinary(args).exitCode, 0);
    EXPECT_TRUE(fs::exists(dir.path / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(dir.path / "shatterfield.log"));
}

TEST(Simulate, AnUnusableDataDirectoryIsAClearErrorAndDeletesNothing)
{
    TempDir dir;
    const fs::path blocker = dir.path / "not-a-folder";
    std::ofstream(blocker) << "keep me";
    const fs::path wanted = blocker / "save";
    const Result r = RunBinary("simulate --seconds 1 --data-dir '" + wanted.string() + "'");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(wanted.string()), std::string::npos) << r.err;
    std::ifstream in(blocker);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep me");
}

TEST(Simulate, ADamagedSaveIsMovedAsideWithAMessage)
{
    TempDir dir;
    std::ofstream(dir.path / "prefs.sqlite") << "this is not a saved game, but it is somebody's file";
    const Result r = RunBinary("simulate --seconds 1 --data-dir '" + dir.path.string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int movedAside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.") && name.find("damaged") != std::string::npos) {
            ++movedAside;
            EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
        }
    }
    EXPECT_EQ(movedAside, 1);
    EXPECT_TRUE(fs::exists(dir.path / "prefs.sqlite"));
}

TEST(Content, ProblemsAreListedAndTheSavedGameIsNotTouched)
{
    TempDir content;
    TempDir data;
    for (const auto& entry : fs::directory_iterator(fs::path(SHATTERFIELD_CONTENT_SOURCE)))
        fs::copy(entry.path(), content.path / entry.path().filename());
    std::ofstream(content.path / "roster.toml", std::ios::app) << "\nsurprise = 1\n";
    std::ofstream(content.path / "balls.toml", std::ios::trunc) << "[[ball]]\nBallName = 3\n";
    const std::string env = "SHATTERFIELD_CONTENT_DIR='" + content.path.string() + "'";
    const Result r = RunBinary("simulate --seconds 1 --data-dir '" + data.path.string() + "'", env);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("roster.toml:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("balls.toml:2:"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(data.path / "prefs.sqlite"));

    const Result check = RunBinary("validate-content '" + content.path.string() + "'");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("problems in content"), std::string::npos) << check.out;
    EXPECT_EQ(RunBinary("validate-content").exitCode, 0);
}

TEST(DeveloperOperations, ALockedKindIsRefusedUntilTheShortcutUnlocksEveryKind)
{
    TempDir dir;
    const fs::path script = dir.path / "kinds.script";
    std::ofstream(script) << "call SpawnBalls 2 1\n";
    const Result locked = RunBinary("script '" + script.string() + "' --data-dir '" + (dir.path / "a").string() + "'");
    EXPECT_EQ(locked.exitCode, 1);
    EXPECT_NE((locked.out + locked.err).find("ball kind 1 is locked"), std::string::npos) << locked.out << locked.err;

    std::ofstream(script, std::ios::trunc) << "call DebugUnlockAllBalls\ncall SpawnBalls 2 1\nwait 1\n"
                                              "expect-pref BU1 1\n";
    const Result unlocked = RunBinary("script '" + script.string() + "' --data-dir '" + (dir.path / "b").string() + "'");
    EXPECT_EQ(unlocked.exitCode, 0) << unlocked.out << unlocked.err;
}
