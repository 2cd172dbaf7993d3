// The special balls as the game ships them: the scene "Game" built headless from the
// shipped content on a fake clock with a seeded generator. Every kind's template builds the
// class of its kind with the kind's authored values, and void balls, which pass through
// blocks, stay inside the field's walls.
#include "content/ContentLoader.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "playfield/Ball.h"
#include "playfield/balls/FireBall.h"
#include "playfield/balls/FrostBall.h"
#include "playfield/balls/MoneyBall.h"
#include "playfield/balls/ShotgunBall.h"
#include "playfield/balls/ShotgunPellet.h"
#include "playfield/balls/SplashBall.h"
#include "playfield/balls/StaticBall.h"
#include "playfield/balls/VoidBall.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;
using Kind = BallData::BallKind;

namespace {
const GameContent& Shipped() { return TestSupport::ShippedContent(); }

BallManager& StartGame(Runtime& runtime)
{
    EXPECT_TRUE(TestSupport::StartShippedGame(runtime));
    return *runtime.scene().Find("BallManager")->GetComponent<BallManager>();
}
} // namespace

TEST(SpecialBallsInTheGame, EveryShippedKindBuildsTheBallOfItsKind)
{
    const std::map<Kind, std::type_index> classes = {
        {Kind::Basic, typeid(Ball)},         {Kind::Fire, typeid(FireBall)},     {Kind::Frost, typeid(FrostBall)},
        {Kind::Money, typeid(MoneyBall)},    {Kind::Splash, typeid(SplashBall)}, {Kind::Static, typeid(StaticBall)},
        {Kind::Void, typeid(VoidBall)},      {Kind::Shotgun, typeid(ShotgunBall)},
    };
    Runtime runtime(TestSupport::HeadlessOptions(1));
    BallManager& roster = StartGame(runtime);
    const GameContent& content = Shipped();
    ASSERT_EQ(roster.m_Ball.size(), content.Balls.size());

    std::map<Kind, int> shipped;
    for (std::size_t id = 0; id < content.Balls.size(); ++id) {
        const BallData& record = content.Balls[id];
        SCOPED_TRACE(record.BallName);
        ++shipped[record.ballKind];
        GameObject& object = runtime.scene().Instantiate(roster.m_Ball[id]);
        Ball* ball = object.GetComponent<Ball>();
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(std::type_index(typeid(*ball)), classes.at(record.ballKind));
        EXPECT_EQ(ball->BallData, &record);
        EXPECT_FLOAT_EQ(ball->m_CollisionRadius, record.CollisionRadius);

        if (auto* splash = dynamic_cast<SplashBall*>(ball)) {
            EXPECT_FLOAT_EQ(splash->m_CollRadius, record.SplashRadius);
            EXPECT_EQ(splash->m_CollMask, 1u << Ball::c_BlockLayer);
            EXPECT_TRUE(static_cast<bool>(splash->m_SplashAnimation));
        }
        if (auto* grinder = dynamic_cast<VoidBall*>(ball)) {
            EXPECT_FLOAT_EQ(grinder->DamageInterval, record.DamageInterval);
        }
        if (auto* shotgun = dynamic_cast<ShotgunBall*>(ball)) {
            EXPECT_EQ(shotgun->m_NumberOfPellets, record.NumberOfPellets);
            ASSERT_TRUE(static_cast<bool>(shotgun->m_ShotgunPellet));
            GameObject& pelletObject = runtime.scene().Instantiate(shotgun->m_ShotgunPellet);
            auto* pellet = pelletObject.GetComponent<ShotgunPellet>();
            ASSERT_NE(pellet, nullptr);
            EXPECT_EQ(pellet->BallData, &record);
            EXPECT_FLOAT_EQ(pellet->m_Lives, record.PelletLives);
            EXPECT_FLOAT_EQ(pellet->m_CollisionRadius, record.PelletRadius);
            EXPECT_NE(pellet->m_Image, nullptr);
            pelletObject.Destroy();
        }
        object.Destroy();
    }
    // Every kind of ball is on offer.
    for (const auto& [kind, type] : classes)
        EXPECT_GE(shipped[kind], 1) << BallData::KindNames()[static_cast<std::size_t>(kind)];
    runtime.Frame(0.0);
}

TEST(SpecialBallsInTheGame, VoidBallsStayInsideTheFieldWhileGrindingThroughTheLayout)
{
    int voidId = -1;
    for (const BallData& record : Shipped().Balls)
        if (record.ballKind == Kind::Void)
            voidId = record.BallID;
    ASSERT_GE(voidId, 0);
    Runtime runtime(TestSupport::HeadlessOptions(4));
    const std::string id = std::to_string(voidId);
    runtime.prefs().SetInt("BU" + id, 1);
    runtime.prefs().SetInt("B" + id + "UO", 2);
    runtime.prefs().SetInt("BP", 2);
    runtime.prefs().SetInt("B" + id + "SPWN", 12);
    BallManager& roster = StartGame(runtime);
    for (int i = 0; i < 40; ++i)
        runtime.Frame(1.0 / 60.0); // the saved balls arrive after half a second
    const auto& balls = roster.ListOfBalls[static_cast<std::size_t>(voidId)];
    ASSERT_EQ(balls.size(), 12u);

    // Half a minute of play: no ball ever gets past the outer wall (x within 4.3, y between
    // -6.6 and 6.4). Levels are completed meanwhile, and a ball being reset flies without a
    // radius for a moment, so its centre may touch the wall's line but never cross it.
    for (int frame = 0; frame < 1800; ++frame) {
        runtime.Frame(1.0 / 60.0);
        for (const Ball* ball : balls) {
            const Vector3 at = ball->transform().position();
            constexpr float touching = 1e-4f;
            ASSERT_LE(std::abs(at.x), 4.3f + touching) << "frame " << frame;
            ASSERT_GE(at.y, -6.6f - touching) << "frame " << frame;
            ASSERT_LE(at.y, 6.4f + touching) << "frame " << frame;
        }
    }
}
