// What firing each kind of skill does in the running scene: the speed boost's effect comes
// and goes with the balls recalculated each time and the button marked while it runs; the
// critical-strike boost changes its stat alone; a summon adds one ball at a whole angle from
// -45 to 44 degrees and cannot fire again while cooling; every firing reports to the
// achievement of skills fired. And the bar itself: a hidden button per skill record, of the
// class its kind names, the levelled ones moved to the front.
#include "foundation/AchievementId.h"
#include "items/SkillBlackHole.h"
#include "items/SkillBlockMoneyBall.h"
#include "items/SkillCriticalStrike.h"
#include "items/SkillMeteorBall.h"
#include "items/SkillStatModifier.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "playfield/Ball.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"

#include "support/SkillSceneSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace Engine;
using TestSupport::SkillScene;
using Type = StatEffect::e_StatType;
using Vantor::Gameplay::Balls::Ball;
using Vantor::Gameplay::Balls::BallManager;

// A flying ball goes 50 % faster while the boost runs and back to its speed when it ends;
// the icon is yellow and the ring shown meanwhile, white and hidden after.
TEST(SkillEffect, TheSpeedBoostComesAndGoesWithTheBallsRecalculated)
{
    const GameContent content = TestSupport::SkillContent();
    SkillScene game(content);
    auto& roster = TestSupport::Find<BallManager>(game.runtime, "BallManager");
    ASSERT_EQ(roster.DebugSpawnBalls(0, 1), 1);
    game.Run(0.1);
    const Ball& ball = *roster.ListOfBalls[0].at(0);
    const float speed = ball.m_MovementSpeed;
    auto& skill = dynamic_cast<SkillStatModifier&>(game.Show(TestSupport::Overdrive, 1));

    game.Press(TestSupport::Overdrive);
    EXPECT_FLOAT_EQ(ball.m_MovementSpeed, speed * 1.5f);
    EXPECT_FLOAT_EQ(skill.m_Duration, 10.0f);
    EXPECT_EQ(skill.m_Image->color(), SkillStatModifier::c_ActiveColor);
    EXPECT_TRUE(skill.m_ActiveIndicator->activeSelf());
    game.Run(5.0);
    EXPECT_TRUE(skill.m_ActiveIndicator->activeSelf());

    game.Run(5.1);
    EXPECT_FLOAT_EQ(ball.m_MovementSpeed, speed);
    EXPECT_EQ(skill.m_Image->color(), Color::White());
    EXPECT_FALSE(skill.m_ActiveIndicator->activeSelf());
    EXPECT_FALSE(skill.IsReady()); // the cooldown now runs
}

// The critical-strike boost raises its stat at the level's value for the duration and
// leaves the icon as it was.
TEST(SkillEffect, TheCriticalStrikeBoostChangesItsStatAlone)
{
    const GameContent content = TestSupport::SkillContent();
    SkillScene game(content);
    const float chance = SkillScene::StatNow(Type::CriticalStrikeChance);
    Skill& skill = game.Show(TestSupport::Precision, 2);
    const Color icon = skill.m_Image->color();

    game.Press(TestSupport::Precision);
    EXPECT_FLOAT_EQ(SkillScene::StatNow(Type::CriticalStrikeChance), chance + 0.6f);
    EXPECT_EQ(skill.m_Image->color(), icon);
    game.Run(11.1); // 11 s at level 2
    EXPECT_FLOAT_EQ(SkillScene::StatNow(Type::CriticalStrikeChance), chance);
    EXPECT_FALSE(skill.IsReady());
}

// Each summon adds exactly one object to the play field per firing, turned by a whole
// angle from -45 to 44 degrees, and a second press before its cooldown adds nothing.
TEST(SkillEffect, ASummonAddsOneBallAtAWholeAngleAndWaitsForItsCooldown)
{
    const GameContent content = TestSupport::SkillContent({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    const GameContent cooling = TestSupport::SkillContent();
    for (const int id : {TestSupport::Meteor, TestSupport::BlackHole, TestSupport::BlockMoney}) {
        SCOPED_TRACE(id);
        SkillScene game(content, 11);
        game.Show(id, 1);
        Transform& field = game.runtime.scene().Find("PlayField")->transform();
        std::set<int> angles;
        for (int shot = 0; shot < 200; ++shot) {
            const int before = field.childCount();
            game.Press(id);
            ASSERT_EQ(field.childCount(), before + 1);
            const float angle = field.GetChild(field.childCount() - 1)->localRotationZ();
            EXPECT_EQ(angle, std::round(angle));
            EXPECT_GE(angle, -45.0f);
            EXPECT_LE(angle, 44.0f);
            angles.insert(static_cast<int>(angle));
        }
        EXPECT_GT(angles.size(), 60u); // the angles are drawn, not fixed

        SkillScene slow(cooling, 11);
        slow.Show(id, 1);
        Transform& slowField = slow.runtime.scene().Find("PlayField")->transform();
        const int before = slowField.childCount();
        slow.Press(id);
        EXPECT_EQ(slowField.childCount(), before + 1);
        slow.Run(1.0);
        const int later = slowField.childCount(); // the ball may have spent its lives by now
        slow.Press(id);
        EXPECT_EQ(slowField.childCount(), later);
        EXPECT_EQ(slow.skill(id).TimesFired, 1);
    }
}

// A summon appears in the play field at the point its button covers; a button outside the
// field's walls (a wide window's margin) summons at the roster's spawn point instead.
TEST(SkillEffect, ASummonAppearsUnderItsButtonOrAtTheSpawnPointOffTheField)
{
    const GameContent content = TestSupport::SkillContent({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    SkillScene game(content);
    Skill& skill = game.Show(TestSupport::Meteor, 1);
    Transform& field = game.runtime.scene().Find("PlayField")->transform();
    const auto newest = [&field] { return field.GetChild(field.childCount() - 1)->position(); };

    game.Press(TestSupport::Meteor);
    const Vector3 under = skill.transform().position();
    EXPECT_NEAR(newest().x, under.x, 1e-4f);
    EXPECT_NEAR(newest().y, under.y, 1e-4f);
    EXPECT_LT(under.y, -5.0f); // low in the field, above the bottom bar

    skill.transform().SetPosition({20.0f, under.y, 0.0f});
    game.Press(TestSupport::Meteor);
    const Vector3 spawn = TestSupport::Find<BallManager>(game.runtime, "BallManager").BallSpawnPoint->position();
    EXPECT_NEAR(newest().x, spawn.x, 1e-4f);
    EXPECT_NEAR(newest().y, spawn.y, 1e-4f);
}

// Every firing reports one to the achievement of skills fired; a press that does nothing
// reports nothing.
TEST(SkillEffect, EveryFiringCountsForTheAchievement)
{
    const GameContent content = TestSupport::SkillContent({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    SkillScene game(content);
    auto& achievements = TestSupport::Find<AchievementManager>(game.runtime, "AchievementManager");
    const auto fired = [&] {
        return achievements.AchievementAttributes.at(static_cast<std::size_t>(AchievementId::SkillsFired));
    };
    const float start = fired();
    game.Show(TestSupport::Meteor, 1);
    game.Press(TestSupport::Meteor);
    game.Press(TestSupport::Meteor);
    game.skill(TestSupport::Overdrive).SkillButton(); // at level 0: nothing
    EXPECT_FLOAT_EQ(fired(), start + 2.0f);
    EXPECT_EQ(game.skill(TestSupport::Meteor).TimesFired, 2);
}

// One hidden button per record, under the bar at its id's path, of its kind's class; the
// ones a card levelled stand first, in id order, and the row follows that order. The mana
// pool shows while a button is in view.
TEST(SkillBar, HasAHiddenButtonPerSkillAndPutsTheLevelledOnesFirst)
{
    const GameContent content = TestSupport::SkillContent();
    SkillScene game(content);
    Scene& scene = game.runtime.scene();
    ASSERT_EQ(game.skills().Skills.size(), 5u);
    for (int id = 0; id < 5; ++id) {
        GameObject* object = scene.Find(("UI/FieldControls/SkillBar/Skill" + std::to_string(id)).c_str());
        ASSERT_NE(object, nullptr) << id;
        EXPECT_EQ(object->GetComponent<Skill>(), &game.skill(id));
        EXPECT_EQ(object->transform().localScale().x, 0.0f) << id;
        EXPECT_EQ(game.skill(id).SkillData, &content.Cards.Skills[static_cast<std::size_t>(id)]);
    }
    EXPECT_NE(dynamic_cast<SkillStatModifier*>(&game.skill(0)), nullptr);
    EXPECT_NE(dynamic_cast<SkillCriticalStrike*>(&game.skill(1)), nullptr);
    EXPECT_NE(dynamic_cast<SkillMeteorBall*>(&game.skill(2)), nullptr);
    EXPECT_NE(dynamic_cast<SkillBlackHole*>(&game.skill(3)), nullptr);
    EXPECT_NE(dynamic_cast<SkillBlockMoneyBall*>(&game.skill(4)), nullptr);
    GameObject* mana = scene.Find("UI/FieldControls/SkillBar/Mana");
    ASSERT_NE(mana, nullptr);
    game.Run(0.1);
    EXPECT_EQ(mana->transform().localScale().x, 0.0f); // no button in view: no mana either

    game.Show(3, 1);
    game.Show(1, 2);
    game.Run(0.1);
    EXPECT_EQ(mana->transform().localScale().x, 1.0f);
    std::vector<int> order;
    std::vector<float> xs;
    for (int place = 0; place < 5; ++place)
        for (int id = 0; id < 5; ++id)
            if (game.skill(id).transform().GetSiblingIndex() == place) {
                order.push_back(id);
                xs.push_back(UIRect::Of(game.skill(id).gameObject()).anchoredPosition().x);
            }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2, 4}));
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_GT(xs[i], xs[i - 1]);
}
