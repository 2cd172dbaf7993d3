// End-to-end tests of the player's program: the game as a player gets it, from the same
// build as the developer one.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using BinaryRun::Result;
using BinaryRun::TempDir;

// The developer operations are not there for a player's script, while the developer program
// of a development build answers them; both play the same game.
TEST(PlayerBuild, HasNoDeveloperOperations)
{
    TempDir dir;
    const std::string script = (dir.path / "ask.script").string();
    std::ofstream(script) << "frames 2\ncall Coins\n";
    const Result player = BinaryRun::RunPlayer("script '" + script + "' --data-dir '" + (dir.path / "p").string() + "'");
    EXPECT_EQ(player.exitCode, 1);
    EXPECT_NE(player.err.find("no operation is registered under the name Coins"), std::string::npos) << player.err;

    const Result version = BinaryRun::RunPlayer("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("shatterfield "), std::string::npos);
}
