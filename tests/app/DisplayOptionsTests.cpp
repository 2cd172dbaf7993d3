// End to end: the display options a player chooses on the options page are kept under their
// keys, and the next start of the player's program shows them.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using BinaryRun::Result;
using BinaryRun::TempDir;

// Two runs of the player's program share one data folder: the first script sets a coin amount and
// presses the option buttons, the second changes nothing and only checks. Whatever the second run
// shows other than defaults must therefore have come through the saved store, so the order of the
// runs matters.
TEST(DisplayOptionsAcrossARestart, TheSavedChoicesAreShownAtTheNextStart)
{
    TempDir dir;
    const std::string data = (dir.path / "data").string();
    const std::string first = (dir.path / "first.script").string();
    // The player opens the options and presses each row's button: twice, twice, once.
    const std::string rows = "UI/Screens/PlayerScreen/Content/Tabs/Tab1/Display/";
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the game reads it. 12345678 is below 2^24, so a float holds it exactly.
    std::ofstream(first) << "pref set MB float 12345678\n"
                            "frames 2\n"
                            "press UI/BottomBar/ScreenButton4\n"
                            "press UI/Screens/PlayerScreen/TabButtons/TabButton1\n"
                            "wait 1\n"
                            "press " + rows + "NumbersRow/Button\n"
                            "press " + rows + "NumbersRow/Button\n"
                            "press " + rows + "TextSizeRow/Button\n"
                            "press " + rows + "TextSizeRow/Button\n"
                            "press " + rows + "ReducedMotionRow/Button\n"
                            "expect-pref OPTNOTATION 2\n"
                            "frames 2\n";
    const Result written = BinaryRun::RunPlayer("script '" + first + "' --data-dir '" + data + "'");
    // Stops here on failure, since without the saved choices the second run would prove nothing.
    ASSERT_EQ(written.exitCode, 0) << written.err;

    const std::string card = "UI/Screens/PlayerScreen/Content/Tabs/Tab1/Display/";
    const std::string second = (dir.path / "second.script").string();
    // Engineering notation keeps the exponent a multiple of three, so 12345678 reads 12.3e6. The
    // status bar's coins must follow the choice too, not just the row's example. Two presses store
    // 2 for the notation and 150 for the text size, one press stores 1 for reduced motion.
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
