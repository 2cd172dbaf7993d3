// The developer's "SpawnBalls" through the real binary, as a developer sees it across two
// runs on one data folder: the spawned balls are saved and fly again after the restart; a
// count above the bound fails the script line with the bound named.
#include "BinaryRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using BinaryRun::Result;
using BinaryRun::TempDir;

TEST(DeveloperSpawn, SpawnedBallsFlyAgainAfterARestartAndHugeCountsAreRefused)
{
    TempDir dir;
    const std::string data = " --data-dir '" + (dir.path / "data").string() + "'";
    const fs::path first = dir.path / "spawn.script";
    std::ofstream(first) << "call SpawnBalls 7\nframes 1\n";
    const Result spawned = BinaryRun::Run("script '" + first.string() + "'" + data);
    ASSERT_EQ(spawned.exitCode, 0) << spawned.out << spawned.err;

    const fs::path second = dir.path / "restart.script";
    std::ofstream(second) << "expect-pref B0SPWN 7\nexpect-pref BC 7\nwait 1\ncall BallCount\n";
    const Result restarted = BinaryRun::Run("script '" + second.string() + "'" + data);
    EXPECT_EQ(restarted.exitCode, 0) << restarted.out << restarted.err;
    EXPECT_NE(restarted.out.find('7'), std::string::npos) << restarted.out; // BallCount's answer

    const fs::path huge = dir.path / "huge.script";
    std::ofstream(huge) << "call SpawnBalls 10001\n";
    const Result refused = BinaryRun::Run("script '" + huge.string() + "'");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE((refused.out + refused.err).find(huge.string() + ":1:"), std::string::npos) << refused.out << refused.err;
    EXPECT_NE((refused.out + refused.err).find("from 0 to 10000"), std::string::npos) << refused.out << refused.err;
}
