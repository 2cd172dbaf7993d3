// Pictures of every screen and every popup, taken through the window path as a player's
// window draws them: each shows something (not blank), its title reads as it should, and
// its title keeps inside its panel. The screens and the ball popups are opened with the
// player's own buttons in the player's program; the popups a player reaches only later in
// a game (prestige, soft reset, the frames) are opened by the developer program's operation.
#include "app/Screenshots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
struct Shot {
    const char* name;
    std::string open; // the lines that open it
    std::string title; // its title label's path
    const char* text;  // what the title reads
    int group; // 0 the screens and 1 the ball popups (the player's program), 2 the others
};

const std::string c_Ball = "press UI/BottomBar/ScreenButton0\nwait 1\n";
const std::string c_Choice = "UI/Popups/BallUnlockPopup/Choices/BallUnlockUI[0]/";

std::string Screen(int id) { return "press UI/BottomBar/ScreenButton" + std::to_string(id) + "\nwait 1\n"; }
std::string Panel(const char* name) { return std::string("call ShowPanel ") + name + "\nwait 1\n"; }

// Runs `script` in a window of the offscreen driver on the game saved in `data`, seeded 1,
// with `screenshot FILE` at its end.
BinaryRun::Result Picture(const std::filesystem::path& data, const std::string& script,
                          const std::filesystem::path& file, bool player)
{
    const std::filesystem::path path = data / "shot.script";
    std::ofstream(path) << "frames 1\n" << script << "screenshot " << file.string() << "\n";
    const std::string args = "script '" + path.string() + "' --window --quality high --seed 1 --data-dir '" +
                             (data / "data").string() + "'";
    const std::string env = std::string("timeout -s KILL 120 env ") + Screenshots::c_OffscreenWindow;
    return player ? BinaryRun::RunPlayer(args, env) : BinaryRun::Run(args, env);
}


void ExpectPictures(int group)
{
    // A game some way in: coins for an unlock, the screens of the bottom bar open, the
    // tutorial done.
    const std::string rich = "pref set MB float 5000\npref set SBL1 int 1\npref set SBL2 int 1\npref set SBL3 int 1\n"
                             "pref set T int " + std::to_string(BinaryRun::c_TutorialPhases) + "\n"
                             "frames 1\n";
    const Shot shots[] = {
        {"balls", Screen(0), "UI/Screens/BallScreen/Title", "Balls", 0},
        {"cards", Screen(1), "UI/Screens/ItemsScreen/Title", "Cards", 0},
        {"upgrades", Screen(2), "UI/Screens/UpgradeScreen/Title", "Upgrades", 0},
        {"shop", Screen(3), "UI/Screens/ShopScreen/Title", "Shop", 0},
        {"player", Screen(4), "UI/Screens/PlayerScreen/Title", "Player", 0},
        {"options", Screen(4) + "press UI/Screens/PlayerScreen/TabButtons/TabButton1\nwait 1\n",
         "UI/Screens/PlayerScreen/Content/Tabs/Tab1/General/Title", "General", 0},
        {"achievements", Screen(5), "UI/Screens/AchievementsScreen/Title", "Achievements", 0},
        {"unlock", c_Ball + "press UI/Screens/BallScreen/Content/List/BallUnlockObject/UnlockButton\nwait 1\n",
         c_Choice + "Card/Name/Text", "Fire Ball", 1},
        {"info", c_Ball + "press UI/Screens/BallScreen/Content/List/BallUnlockObject/UnlockButton\nwait 1\n"
                 "press " + c_Choice + "InfoButton\nwait 1\n",
         "UI/Popups/BallInfoPopup/Title", "Fire Ball", 1},
        {"unlocked", c_Ball + "press UI/Screens/BallScreen/Content/List/BallUnlockObject/UnlockButton\nwait 1\n"
                     "press " + c_Choice + "UnlockButton\nwait 1\n",
         "UI/Popups/BallUnlockedPopup/Title", "New ball discovered!", 1},
        {"prestige", Panel("PrestigePopup"), "UI/Popups/PrestigePopup/Title", "Prestige", 2},
        {"prestige-confirmation", Panel("PrestigeConfirmation"), "UI/Popups/PrestigeConfirmation/Title", "Prestige?",
         2},
        {"soft-reset", Panel("SoftResetPopup"), "UI/Popups/SoftResetPopup/Title", "Soft reset", 2},
        {"daily-reward", Panel("DailyRewardPopup"), "UI/Popups/DailyRewardPopup/Title", "Daily reward", 2},
        {"card-info", Panel("CardInfoPopup"), "UI/Popups/CardInfoPopup/Title", "Card", 2},
        {"equip-slot", Panel("EquipSlotPopup"), "UI/Popups/EquipSlotPopup/Title", "Equip slot", 2},
        {"gems", "call ShowGemPurchasePopup 250\nwait 1\n", "UI/Popups/GemPurchasePopup/Title", "Gems received", 2},
    };
    BinaryRun::TempDir dir;
    std::ofstream(dir.path / "rich.script") << rich;
    const BinaryRun::Result saved = BinaryRun::RunPlayer("script '" + (dir.path / "rich.script").string() +
                                                         "' --data-dir '" + (dir.path / "saved").string() + "'");
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    for (const Shot& shot : shots) {
        if (shot.group != group)
            continue;
        SCOPED_TRACE(shot.name);
        BinaryRun::TempDir game;
        std::filesystem::copy(dir.path / "saved", game.path / "data", std::filesystem::copy_options::recursive);
        const std::filesystem::path file = dir.path / (std::string(shot.name) + ".png");
        const std::string script = shot.open + "expect-text " + shot.title + " " + shot.text +
                                   "\nexpect-label-inside " + shot.title + "\n";
        const BinaryRun::Result run = Picture(game.path, script, file, group < 2);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        Screenshots::ExpectNotBlank(file);
    }
}
} // namespace

// Window tests: their runs of the game open a window (of the offscreen driver).
TEST(WindowPictures, EveryScreenShowsItsTitle) { ExpectPictures(0); }

TEST(WindowPictures, EveryBallPopupAPlayerOpensShowsItsTitle) { ExpectPictures(1); }

TEST(WindowPictures, EveryOtherPopupShowsItsTitle) { ExpectPictures(2); }
