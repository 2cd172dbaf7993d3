// The real binary driven by a script through the bottom bar as a player drives it: each
// screen button opens its screen with its title, pressing it again closes it, and the close
// cross closes it too.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(ScreenScript, EachBottomButtonOpensItsScreenAndPressingItAgainClosesIt)
{
    struct Screen {
        int id;
        const char* name;
        const char* title;
    };
    const Screen screens[] = {{0, "BallScreen", "Balls"},   {1, "ItemsScreen", "Cards"},
                              {2, "UpgradeScreen", "Upgrades"}, {3, "ShopScreen", "Shop"},
                              {4, "PlayerScreen", "Player"}, {5, "AchievementsScreen", "Achievements"}};
    std::string script = "seed 1\nwait 0.2\n";
    for (const Screen& s : screens) {
        const std::string button = "UI/BottomBar/ScreenButton" + std::to_string(s.id);
        const std::string screen = std::string("UI/Screens/") + s.name;
        script += "expect-inactive " + screen + "\n";
        script += "press " + button + "\nwait 0.2\n";
        script += "expect-active " + screen + "\n";
        script += "expect-text " + screen + "/Title " + s.title + "\n";
        script += "press " + button + "\nwait 0.2\n";
        script += "expect-inactive " + screen + "\n";
    }
    script += "press UI/BottomBar/ScreenButton0\nwait 0.2\npress UI/Screens/BallScreen/CloseButton\nwait 0.2\n"
              "expect-inactive UI/Screens/BallScreen\n";
    BinaryRun::TempDir dir;
    // Every button pressable: a player past the tutorial.
    const BinaryRun::Result seeded = BinaryRun::SeedFinishedTutorial(dir.path / "data");
    ASSERT_EQ(seeded.exitCode, 0) << seeded.out << seeded.err;
    const std::string path = (dir.path / "screens.script").string();
    std::ofstream(path, std::ios::binary) << script;
    const BinaryRun::Result r = BinaryRun::Run("script '" + path + "' --clock-start 2026-03-01T09:30:00Z --data-dir '" +
                                                   (dir.path / "data").string() + "'",
                                               "timeout -s KILL 120");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}
