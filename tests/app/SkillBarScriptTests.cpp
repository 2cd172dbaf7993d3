// The skill bar through the real binary, as a script sees it: hidden until a button is
// shown, the mana pool beside it with its labels, a press that boosts the balls' speed for
// the skill's duration and then counts its cooldown down on the button; a skill that does
// not exist fails the line with the ids named.
#include "BinaryRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using BinaryRun::Result;
using BinaryRun::TempDir;

TEST(SkillBarScript, AShownSkillFiresForItsDurationThenCoolsDown)
{
    TempDir dir;
    const fs::path script = dir.path / "skill.script";
    // Overdrive at level 1: +50 % ball speed (the first kind's 6 shows +3 on the ball screen)
    // for 10 s, then a 90 s cooldown.
    const std::string speed = "expect-text UI/Screens/BallScreen/Content/List/BallUpgradeUI[0]/SpeedValue/Text ";
    std::ofstream(script) << "call ShowSkill 0 1\n"
                             "frames 1\n"
                          << speed << "6\n"
                             "expect-interactable UI/FieldControls/SkillBar/Skill0\n"
                             "expect-text UI/FieldControls/SkillBar/Skill0/Value \n"
                             "expect-text UI/FieldControls/SkillBar/Mana/Capacity/Text 100\n"
                             "expect-text UI/FieldControls/SkillBar/Mana/Rate/Text 1.0/s\n"
                             "press UI/FieldControls/SkillBar/Skill0\n"
                          << speed << "6<color=green>(+3)</color>\n"
                             "expect-not-interactable UI/FieldControls/SkillBar/Skill0\n"
                             "expect-active UI/FieldControls/SkillBar/Skill0/ActiveIndicator\n"
                             "wait 10.2\n"
                          << speed << "6\n"
                             "expect-inactive UI/FieldControls/SkillBar/Skill0/ActiveIndicator\n"
                             "expect-text UI/FieldControls/SkillBar/Skill0/Value 90\n"
                             "expect-not-interactable UI/FieldControls/SkillBar/Skill0\n";
    const Result fired = BinaryRun::Run("script '" + script.string() + "' --data-dir '" + (dir.path / "data").string() + "'");
    EXPECT_EQ(fired.exitCode, 0) << fired.out << fired.err;

    const fs::path wrong = dir.path / "wrong.script";
    std::ofstream(wrong) << "call ShowSkill 99 1\n";
    const Result refused = BinaryRun::Run("script '" + wrong.string() + "'");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE((refused.out + refused.err).find("ID from 0 to 5"), std::string::npos) << refused.out << refused.err;
}
