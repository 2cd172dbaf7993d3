// End to end: the display options the store holds are what the next start of the player's
// program shows, and the keys stay in the store across the restart.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using BinaryRun::Result;
using BinaryRun::TempDir;

TEST(DisplayOptionsAcrossARestart, TheSavedChoicesAreShownAtTheNextStart)
{
    TempDir dir;
    const std::string data = (dir.path / "data").string();
    const std::string first = (dir.path / "first.script").string();
    std::ofstream(first) << "pref set OPTNOTATION int 2\n"
                            "pref set OPTTEXTSCALE int 150\n"
                            "pref set OPTREDUCEDMOTION int 1\n"
                            "pref set MB float 12345678\n"
                            "frames 2\n";
    const Result written = BinaryRun::RunPlayer("script '" + first + "' --data-dir '" + data + "'");
    ASSERT_EQ(written.exitCode, 0) << written.err;

    const std::string card = "UI/Screens/PlayerScreen/Content/Tabs/Tab1/Display/";
    const std::string second = (dir.path / "second.script").string();
    std::ofstream(second) << "frames 2\n"
                             "expect-text " + card + "NumbersRow/Button/Text Engineering\n"
                             "expect-text " + card + "NumbersRow/Example 12.3e6\n"
                             "expect-text " + card + "TextSizeRow/Button/Text 150 %\n"
                             "expect-text " + card + "ReducedMotionRow/Button/Text On\n"
                             "expect-text UI/StatusBar/Cells/Coins/MoneyValue 12.3e6\n"
                             "expect-pref OPTNOTATION 2\n"
                             "expect-pref OPTTEXTSCALE 150\n"
                             "expect-pref OPTREDUCEDMOTION 1\n";
    const Result shown = BinaryRun::RunPlayer("script '" + second + "' --data-dir '" + data + "'");
    EXPECT_EQ(shown.exitCode, 0) << shown.out << shown.err;
}
