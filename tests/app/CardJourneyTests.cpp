// A card end to end, in the player's program and with nothing but its buttons: a saved game
// with gems, the card screen's button unlocked and a first card drawn before. The player
// opens the card screen, buys a card (the new-player table's second card, a skill card),
// equips it through the card information panel, goes back to the field and fires its skill
// from the skill bar; the saved keys and the texts on the screens follow every step.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
const std::string c_Screen = "UI/Screens/ItemsScreen/Content/";
const std::string c_Panel = "UI/Popups/CardInfoPopup/";
const std::string c_Card = c_Screen + "Collection/Card7/";
const std::string c_Skill = "UI/FieldControls/SkillBar/Skill0";

BinaryRun::Result RunScript(const BinaryRun::TempDir& dir, const std::string& name, const std::string& script)
{
    const std::string path = (dir.path / name).string();
    std::ofstream(path) << script;
    return BinaryRun::RunPlayer("script '" + path + "' --seed 1 --data-dir '" + (dir.path / "data").string() + "'",
                                "timeout -s KILL 120");
}
} // namespace

TEST(CardJourney, APlayerBuysACardEquipsItAndFiresItsSkill)
{
    BinaryRun::TempDir dir;
    // 1000 gems, the card screen's button unlocked, the tutorial done, one draw made (card 0).
    const BinaryRun::Result saved =
        RunScript(dir, "save.script",
                  "pref set MP float 1000\npref set SBL1 int 1\npref set T int 100\npref set NPCP int 1\n"
                  "pref set CL0 int 1\nframes 1\n");
    ASSERT_EQ(saved.exitCode, 0) << saved.out << saved.err;

    const std::string script =
        "frames 1\npress UI/BottomBar/ScreenButton1\nwait 1\nexpect-screen 1\n"
        "expect-text " + c_Screen + "PurchaseButton/Price 50\n"
        "expect-text " + c_Screen + "SkillCount 0 / 5\n"
        "expect-active " + c_Card + "Locked\n"
        // The draw: the new-player table's second entry, whatever the random numbers.
        "press " + c_Screen + "PurchaseButton\nframes 2\n"
        "expect-pref MP 950\nexpect-pref NPCP 2\nexpect-pref CL7 1\nexpect-pref CL0 1\nexpect-no-pref CE7\n"
        "expect-active UI/Popups/CardInfoPopup\n"
        "expect-text " + c_Panel + "Title Overdrive Engine\n"
        "expect-text " + c_Panel + "Level Level 1\n"
        "expect-text " + c_Panel + "EquipButton/Text Equip\n"
        "expect-text " + c_Card + "Unlocked/Level LVL 1\n"
        // Equipped through the panel: into slot 0, its skill counted, its button scaling in.
        "press " + c_Panel + "EquipButton\nwait 1\n"
        "expect-pref CE7 1\n"
        "expect-text " + c_Screen + "SkillCount 1 / 5\n"
        "expect-active " + c_Screen + "Slots/Slot0/Equipped\n"
        "expect-active " + c_Screen + "Slots/Slot0/Equipped/SkillMarker\n"
        // Back on the field: the skill fires from its button, which then waits.
        "press UI/BottomBar/ScreenButton1\nwait 1\n"
        "expect-interactable " + c_Skill + "\n"
        "press " + c_Skill + "\nframes 1\n"
        "expect-not-interactable " + c_Skill + "\n"
        "expect-pref AA9 1\n"
        // Nothing of the card changed by firing, and the gems are those the draw left.
        "wait 2\nexpect-not-interactable " + c_Skill + "\n"
        "expect-pref MP 950\nexpect-pref CL7 1\nexpect-pref CE7 1\nexpect-pref NPCP 2\n";
    const BinaryRun::Result r = RunScript(dir, "journey.script", script);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}
