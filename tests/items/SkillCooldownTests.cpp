// The skill buttons in the running scene: cooldowns run in scaled time and count whole
// seconds down on the button, timed boosts last their duration in real time, short
// cooldowns end at once, a press before the card set a level, and a cooldown across a
// level-up of the card.
#include "items/SkillStatModifier.h"
#include "roster/BallManager.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include "support/SkillSceneSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using TestSupport::SkillScene;
using Type = StatEffect::e_StatType;
using Vantor::Gameplay::Balls::BallManager;

namespace {
constexpr double c_Frame = SkillScene::c_Frame;
} // namespace

// At time scale 1 and 5 the 10 s speed boost lasts 10 real seconds; the 30 s cooldown after
// it lets the button be pressed again once 29 s of scaled time have passed (29 s, 5.8 s).
TEST(SkillCooldown, RunsInScaledTimeWhileTheBoostRunsInRealTime)
{
    const GameContent content = TestSupport::SkillContent();
    struct Case {
        float timeScale;
        double cooldownSeconds; // real seconds from the boost's end to ready
    };
    for (const Case c : {Case{1.0f, 29.0}, Case{5.0f, 5.8}}) {
        SCOPED_TRACE(c.timeScale);
        SkillScene game(content);
        Skill& skill = game.Show(TestSupport::Overdrive, 1);
        const Stat& kindSpeed = TestSupport::Find<BallManager>(game.runtime, "BallManager").m_BallSpeed.at(0);
        const float speed = kindSpeed.CalculatedValue;
        ASSERT_GT(speed, 0.0f);
        Time::SetTimeScale(c.timeScale);

        game.Press(TestSupport::Overdrive);
        EXPECT_FALSE(skill.IsReady());
        EXPECT_FALSE(skill.m_Button->interactable());
        EXPECT_FLOAT_EQ(kindSpeed.CalculatedValue, speed * 1.5f);
        const double boost = game.Until([&] { return kindSpeed.CalculatedValue == speed; }, 20.0);
        EXPECT_NEAR(boost, 10.0, 2 * c_Frame);
        EXPECT_FALSE(skill.IsReady());

        const double cooldown = game.Until([&] { return skill.IsReady(); }, 40.0);
        EXPECT_NEAR(cooldown, c.cooldownSeconds, 0.1);
        EXPECT_TRUE(skill.m_Button->interactable());
        EXPECT_EQ(skill.m_CooldownValue->text(), "");
        EXPECT_FLOAT_EQ(skill.m_CooldownImage->fillAmount(), 0.0f);
    }
}

// The label counts 30, 29, ..., 1 (each whole second once, in order) while the overlay's
// fill follows the time left, and is empty once the button is ready.
TEST(SkillCooldown, ShowsTheWholeSecondsLeft)
{
    const GameContent content = TestSupport::SkillContent();
    SkillScene game(content);
    Skill& skill = game.Show(TestSupport::Meteor, 1);
    game.Press(TestSupport::Meteor);
    std::vector<std::string> shown;
    float fill = 1.0f;
    bool fillFalls = true;
    while (!skill.IsReady() && shown.size() < 4000) {
        if (shown.empty() || shown.back() != skill.m_CooldownValue->text())
            shown.push_back(skill.m_CooldownValue->text());
        fillFalls = fillFalls && skill.m_CooldownImage->fillAmount() <= fill;
        fill = skill.m_CooldownImage->fillAmount();
        game.runtime.Frame(c_Frame);
    }
    std::vector<std::string> expected;
    for (int second = 30; second >= 1; --second)
        expected.push_back(std::to_string(second));
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(fillFalls);
    EXPECT_EQ(skill.m_CooldownValue->text(), "");
}

// A cooldown of a second or less ends on its first step: the button is ready again at once
// after a summon (whose cooldown starts at once), with nothing on its label.
TEST(SkillCooldown, OfASecondOrLessEndsAtOnce)
{
    for (const float seconds : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(seconds);
        const GameContent content = TestSupport::SkillContent({seconds, seconds, seconds, seconds, seconds});
        SkillScene game(content);
        Skill& skill = game.Show(TestSupport::BlackHole, 1);
        game.Press(TestSupport::BlackHole);
        EXPECT_TRUE(skill.IsReady());
        EXPECT_TRUE(skill.m_Button->interactable());
        EXPECT_EQ(skill.m_CooldownValue->text(), "");
        EXPECT_EQ(skill.TimesFired, 1);
    }
}

// In the half second between a first equip and its level, a timed skill ignores a press
// (it stays ready, counts nothing, applies nothing); a summon fires, with no cooldown.
TEST(SkillCooldown, APressBeforeTheLevelIsSetFiresOnlyASummon)
{
    const GameContent content = TestSupport::SkillContent();
    SkillScene game(content);
    const Stat& kindSpeed = TestSupport::Find<BallManager>(game.runtime, "BallManager").m_BallSpeed.at(0);
    const float speed = kindSpeed.CalculatedValue;
    const float chance = SkillScene::StatNow(Type::CriticalStrikeChance);
    for (const int timed : {TestSupport::Overdrive, TestSupport::Precision}) {
        game.skill(timed).transform().SetLocalScale(1.0f);
        game.Press(timed);
        EXPECT_TRUE(game.skill(timed).IsReady()) << timed;
        EXPECT_EQ(game.skill(timed).TimesFired, 0) << timed;
    }
    game.Run(0.5);
    EXPECT_FLOAT_EQ(kindSpeed.CalculatedValue, speed);
    EXPECT_FLOAT_EQ(SkillScene::StatNow(Type::CriticalStrikeChance), chance);

    Transform& field = game.runtime.scene().Find("PlayField")->transform();
    const int before = field.childCount();
    game.skill(TestSupport::Meteor).transform().SetLocalScale(1.0f);
    game.Press(TestSupport::Meteor);
    EXPECT_EQ(field.childCount(), before + 1);
    EXPECT_EQ(game.skill(TestSupport::Meteor).TimesFired, 1);
    EXPECT_TRUE(game.skill(TestSupport::Meteor).IsReady());
}

// A card levelled up while its skill cools down changes nothing until the card is equipped
// again: the running cooldown keeps the length of the equip's level (30 s, ready after 29 s)
// even when the new level (25 s) arrives midway; the next firing cools down 25 s.
TEST(SkillCooldown, KeepsTheEquippedLevelAcrossALevelUpOfTheCard)
{
    const GameContent content = TestSupport::SkillContent();
    SkillScene game(content);
    Skill& skill = game.Show(TestSupport::Meteor, 1);
    game.Press(TestSupport::Meteor);
    game.Run(10.0);
    EXPECT_EQ(skill.Level, 1);
    EXPECT_FLOAT_EQ(skill.Cooldown, 30.0f);

    skill.UpdateSkillEffect(2); // the card equipped again at its new level
    EXPECT_FLOAT_EQ(skill.Cooldown, 25.0f);
    const double rest = game.Until([&] { return skill.IsReady(); }, 40.0);
    EXPECT_NEAR(10.0 + rest, 29.0, 0.1);

    game.Press(TestSupport::Meteor);
    EXPECT_NEAR(game.Until([&] { return skill.IsReady(); }, 40.0), 24.0, 0.1);
}

// A press that reaches a cooling skill (the disabled button normally stops it) writes one
// log line and changes nothing.
TEST(SkillCooldown, APressWhileCoolingIsRefusedWithALogLine)
{
    const GameContent content = TestSupport::SkillContent();
    SkillScene game(content);
    std::vector<std::string> lines;
    game.runtime.log().AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Skill& skill = game.Show(TestSupport::Meteor, 1);
    Transform& field = game.runtime.scene().Find("PlayField")->transform();
    const int before = field.childCount();

    game.Press(TestSupport::Meteor);
    game.Press(TestSupport::Meteor); // the button is not interactable: nothing
    skill.SkillButton();             // past the button
    EXPECT_EQ(field.childCount(), before + 1);
    EXPECT_EQ(skill.TimesFired, 1);
    EXPECT_EQ(lines, std::vector<std::string>{Skill::c_NotReady});
}
