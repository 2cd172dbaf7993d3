// A ball in a real scene: flight, sweeps, reflection, damage, critical strikes and the
// level-completed reset, on a fake clock with a seeded generator.
#include "content/BallData.h"
#include "foundation/ModifierManager.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TrailRenderer.h"
#include "platform/ui/UIRect.h"
#include "playfield/Ball.h"
#include "playfield/Block.h"
#include "roster/BallManager.h"
#include "scene/BallTemplates.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;

namespace {
// Flies a ball against a closed wall and one practically unbreakable block, stepping the runtime
// frame by frame and then reading the fields of the ball, block and roster. SetUp registers a
// scene builder that fills the fixture's pointers, so they are valid only once LoadScene has run
// it. Tests take their ball from Launch, which runs the ball's start before they read or override
// its stats. The roster is given the address of kind, so a test can still change the kind's values
// after SetUp.
struct BallScene : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(5)};
    BallData kind;
    BallManager* roster = nullptr;
    UIManager* ui = nullptr;
    Block* block = nullptr;
    Transform* spawn = nullptr;


    void SetUp() override
    {
        kind = TestSupport::BasicBall();
        SceneRegistry::Register("BallTest", [this](Scene& s) {
            ui = &TestSupport::BuildInterface(s);

            GameObject& wall = s.CreateObject("Wall");
            wall.SetLayer(7);
            // The last point repeats the first, because an edge chain does not close itself;
            // without it the left side would be open.
            wall.AddComponent<EdgeCollider2D>().SetPoints({{-4, -6}, {4, -6}, {4, 6}, {-4, 6}, {-4, -6}});
            GameObject& blockObject = s.CreateObject("Block");
            blockObject.SetLayer(3);
            blockObject.transform().SetPosition({0, 3});
            blockObject.AddComponent<BoxCollider2D>().SetSize({2, 1});
            block = &blockObject.AddComponent<Block>();
            // Floats near 1e9 lie 64 apart, so a hit of 2 could not be read back from the life.
            // The tests look at Hits and DamageTaken instead.
            block->m_BlockLife = 1e9f;

            roster = &TestSupport::BuildRoster(s, {&kind}, ui, {0, -4});
            spawn = roster->BallSpawnPoint;
        });
        runtime.LoadScene("BallTest");
        runtime.Frame(1.0 / 60.0);
    }

    // Rotation is in degrees counter-clockwise from straight up: 0 flies up, 90 left, -90 right.
    // The frame of no time comes last, so the start sees the final position and heading and the
    // ball has not moved when the test gets it.
    Ball* Launch(Vector2 at, float rotation)
    {
        Ball* ball = roster->SpawnBall(0, true);
        ball->transform().SetPosition(at);
        ball->transform().SetRotationZ(rotation);
        runtime.Frame(0.0); // its start: stats and graphic
        return ball;
    }
    // Counts the floating texts on show under every root object. The interface's own
    // m_FloatingText is left out, since it is the pattern for the others and not a number shown
    // for a hit.
    int ActiveTexts()
    {
        int active = 0;
        for (GameObject* o : runtime.scene().RootObjects())
            for (auto* t : o->GetComponentsInChildren<GUIFloatingText>())
                active += t->gameObject().activeSelf() && t != ui->m_FloatingText ? 1 : 0;
        return active;
    }
};
} // namespace

TEST_F(BallScene, FliesAlongItsHeadingAtTheRosterSpeed)
{
    Ball* ball = Launch({0, -4}, 90.0f); // heading (-1, 0)
    EXPECT_FLOAT_EQ(ball->m_MovementSpeed, 6.0f);
    EXPECT_FLOAT_EQ(ball->m_Damage, 2.0f);
    runtime.Frame(0.1);
    EXPECT_NEAR(ball->transform().position().x, -0.6f, 1e-4f);
    EXPECT_NEAR(ball->transform().position().y, -4.0f, 1e-4f);
    // A frame of no time moves nothing.
    runtime.Frame(0.0);
    EXPECT_NEAR(ball->transform().position().x, -0.6f, 1e-4f);
}

TEST_F(BallScene, ReflectionPutsTheCentreOffTheContactWhateverTheSpeed)
{
    // At 300 units a second a frame covers 5 units, more than the 2 between the start and the
    // wall, so checking only the end position would miss the wall. At 2 units a second the ball
    // needs many frames.
    for (float speed : {2.0f, 40.0f, 300.0f}) {
        SCOPED_TRACE(speed);
        Ball* ball = Launch({2.0f, -5.0f}, -90.0f); // heading (1, 0), towards the right wall at x = 4
        // Has to follow Launch, whose frame sets the speed from the roster.
        ball->m_MovementSpeed = speed;
        for (int i = 0; i < 600 && ball->heading().x > 0; ++i)
            runtime.Frame(1.0 / 60.0);
        ASSERT_LT(ball->heading().x, 0.0f);
        // The centre rests 1.05 radii from the wall, at 4 - 0.399 = 3.601. The loop stops on the
        // frame that turns the heading, so the same value at each speed means no leftover travel
        // is added after the bounce.
        EXPECT_NEAR(ball->transform().position().x, 4.0f - 0.38f * 1.05f, 1e-4f);
        EXPECT_NEAR(ball->heading().x, -1.0f, 1e-5f);
        ball->DestroyBall();
    }
}

TEST_F(BallScene, HittingABlockDamagesItAndCriticalStrikesDoubleAndShow)
{
    Ball* ball = Launch({0, 1.0f}, 0.0f); // straight up into the block's bottom face at y = 2.5
    // The centre has 1.5 - 0.38 = 1.12 units to go, about 12 frames at speed 6. The limit of 120
    // only keeps a miss from looping forever.
    for (int i = 0; i < 120 && block->Hits == 0; ++i)
        runtime.Frame(1.0 / 60.0);
    ASSERT_EQ(block->Hits, 1);
    EXPECT_FLOAT_EQ(block->DamageTaken, 2.0f);
    EXPECT_LT(ball->heading().y, 0.0f);
    EXPECT_EQ(ActiveTexts(), 0);

    // A chance of 1 makes every hit critical: twice the damage, and the number floats.
    StatEffect always{StatEffect::e_StatType::CriticalStrikeChance, StatEffect::e_Cal::Add, 1.0f};
    ModifierManager::AddEffect(always);
    ball->transform().SetPosition({0, 1.0f});
    ball->transform().SetRotationZ(0.0f);
    for (int i = 0; i < 120 && block->Hits == 1; ++i)
        runtime.Frame(1.0 / 60.0);
    ASSERT_EQ(block->Hits, 2);
    // DamageTaken adds up over both hits: 2 from the plain one and 2 x 2 from the critical one.
    EXPECT_FLOAT_EQ(block->DamageTaken, 2.0f + 4.0f);
    EXPECT_EQ(ActiveTexts(), 1);
    bool shown = false;
    for (auto* t : runtime.scene().Find("UI")->GetComponentsInChildren<GUIFloatingText>())
        shown |= t->gameObject().activeSelf() && t->m_FloatingText->text() == "4";
    EXPECT_TRUE(shown);
    // Effects are added through static calls and not through this fixture's scene, so the test
    // takes its own out again.
    ModifierManager::RemoveEffect(always);
}

TEST_F(BallScene, TheResetShrinksFliesWithoutRadiusThenReturnsToTheSpawnPoint)
{
    // In the 44 frames below the ball covers about 4.4 units, to roughly (-2.1, 1.1). That is
    // short of both wall and block, so no bounce can change the heading being compared.
    Ball* ball = Launch({1.0f, -2.0f}, 45.0f);
    ball->StartCoroutine(ball->ResetPosition());
    // No frame has run yet: the coroutine's first stretch, up to its first wait, runs inside
    // StartCoroutine.
    EXPECT_FLOAT_EQ(ball->m_CollisionRadius, 0.0f);
    EXPECT_FALSE(ball->Trail->enabled());
    const Vector2 headingBefore = ball->heading();
    for (int i = 0; i < 44; ++i)
        runtime.Frame(1.0 / 60.0); // 0.73 s
    EXPECT_FLOAT_EQ(ball->m_CollisionRadius, 0.0f);
    EXPECT_NEAR(ball->m_BallGraphic->transform().localScale().x, 0.0f, 1e-6f);
    EXPECT_NEAR(ball->heading().x, headingBefore.x, 1e-5f); // still flying its way
    // A second reset that overlaps the first keeps the radius off until it ends too.
    ball->StartCoroutine(ball->ResetPosition());
    for (int i = 0; i < 2; ++i)
        runtime.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(ball->m_CollisionRadius, 0.0f);
    for (int i = 0; i < 60; ++i)
        runtime.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(ball->m_CollisionRadius, 0.38f);
    EXPECT_TRUE(ball->Trail->enabled());
    EXPECT_NEAR(ball->m_BallGraphic->transform().localScale().x, 0.45f, 1e-5f);
    const float rotation = ball->transform().rotationZ();
    // Within 45 degrees of straight up, so the ball sets off upwards again.
    EXPECT_GE(rotation, -45.0f);
    EXPECT_LT(rotation, 45.0f);
}

TEST_F(BallScene, TheRosterFoldsDamageBonusesByTypeAndBallsReadThem)
{
    // Level 1 is the base and each level above it adds one upgrade value, hence two steps of
    // damage and one of speed below.
    kind.DamageUpgradeValue = 1.0f;
    kind.SpeedUpgradeValue = 0.5f;
    roster->DamageLevel[0] = 3; // 2 + 1 x 2 = 4 before bonuses
    roster->SpeedLevel[0] = 2;  // 6 + 0.5
    StatEffect all{StatEffect::e_StatType::DamageAll, StatEffect::e_Cal::Add, 1.0f};
    StatEffect physical{StatEffect::e_StatType::DamagePhysical, StatEffect::e_Cal::Multiply, 0.5f};
    StatEffect elemental{StatEffect::e_StatType::DamageElemental, StatEffect::e_Cal::Multiply, 1.0f};
    ModifierManager::AddEffect(all);
    ModifierManager::AddEffect(physical);
    ModifierManager::AddEffect(elemental);
    Ball* ball = Launch({0, -4}, 0.0f);
    roster->CalculateBallStats();
    // BaseValue holds the levels only. Added bonuses go in before the multiplying ones, and a
    // Multiply of 0.5 means x 1.5.
    EXPECT_FLOAT_EQ(roster->m_BallPhysicalDamage[0].BaseValue, 4.0f);
    EXPECT_FLOAT_EQ(roster->m_BallPhysicalDamage[0].CalculatedValue, 7.5f);   // (4 + 1) x 1.5
    EXPECT_FLOAT_EQ(roster->m_BallElementalDamage[0].CalculatedValue, 10.0f); // (4 + 1) x 2
    EXPECT_FLOAT_EQ(ball->m_Damage, 7.5f);                                    // a physical kind
    EXPECT_FLOAT_EQ(ball->m_MovementSpeed, 6.5f);
    ModifierManager::RemoveEffect(all);
    ModifierManager::RemoveEffect(physical);
    ModifierManager::RemoveEffect(elemental);
}
