// The physics layers of the shipped game in play: every collider stands on the layer of what
// it is (blocks, walls and obstacles, drones), balls on theirs, and every mask of the game
// (the balls' sweeps, the splash, the tap attack, the spawn wave, the
// kinds' authored masks) tests only layers that something stands on; only the tap attack
// meets drones.
#include "foundation/PhysicsLayer.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "playfield/Ball.h"
#include "playfield/Block.h"
#include "playfield/Drone.h"
#include "playfield/EventManager.h"
#include "playfield/FX_Block_Spawn.h"
#include "playfield/TouchDamage.h"
#include "playfield/balls/SplashBall.h"
#include "roster/BallManager.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;

namespace {
// The layers a ball may meet, with drones left out. A mask combined with the complement of this
// keeps only the bits that should not be there, so zero means the mask is a subset.
constexpr std::uint32_t c_PlayField = LayerMask(PhysicsLayer::Blocks, PhysicsLayer::Balls, PhysicsLayer::Obstacles);

// Visits the object first and then its children, to any depth. Inactive objects are visited too,
// so pooled ones are checked as well.
void EveryObject(const GameObject& object, const std::function<void(const GameObject&)>& visit)
{
    visit(object);
    for (const Transform* child : object.transform().children())
        EveryObject(child->gameObject(), visit);
}
} // namespace

TEST(PhysicsLayersInTheGame, CollidersStandOnTheLayerOfWhatTheyAreAndMasksTestOnlyThose)
{
    Runtime runtime(TestSupport::HeadlessOptions(9));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& roster = *runtime.scene().Find("BallManager")->GetComponent<BallManager>();
    // Unlocked first, then one ball of each kind is spawned, so that every kind has a ball in the
    // scene to check.
    roster.DebugUnlockAllBalls();
    for (int kind = 0; kind < static_cast<int>(roster.IsUnlocked.size()); ++kind)
        roster.DebugSpawnBalls(kind, 1);
    auto& events = *runtime.scene().Find("EventManager")->GetComponent<EventManager>();
    ASSERT_NE(events.LaunchDrone(Drone::Coins), nullptr);
    // Two seconds of play, so the checks see the game running and not only its first frame.
    for (int frame = 0; frame < 120; ++frame)
        runtime.Frame(1.0 / 60.0);

    // The checks below only run for objects that are found. These counts make the test fail when a
    // kind of object is missing altogether.
    int blocks = 0, walls = 0, balls = 0, drones = 0;
    for (const GameObject* root : runtime.scene().RootObjects()) {
        EveryObject(*root, [&](const GameObject& object) {
            SCOPED_TRACE(object.name());
            const bool isBlock = object.GetComponent<Block>() != nullptr;
            // Drones are sorted out first, since one with a collider would otherwise be taken for
            // something that is neither block nor wall.
            if (object.GetComponent<Collider2D>() != nullptr && object.GetComponent<Drone>() != nullptr) {
                EXPECT_EQ(object.layer(), LayerNumber(PhysicsLayer::Drones));
                ++drones;
            } else if (object.GetComponent<Collider2D>() != nullptr) {
                // A wall is known by the name of its parent. A root object has no parent, so that
                // is tested before the name is read.
                const bool onWalls = object.transform().parent() != nullptr &&
                                     (object.transform().parent()->gameObject().name() == "Walls" ||
                                      object.transform().parent()->gameObject().name() == "Obstacles");
                EXPECT_TRUE(isBlock || onWalls) << "a collider that is neither a block nor a wall";
                EXPECT_EQ(object.layer(), LayerNumber(isBlock ? PhysicsLayer::Blocks : PhysicsLayer::Obstacles));
                (isBlock ? blocks : walls) += 1;
            }
            // Kept apart from the chain above: a ball that carried a Collider2D would already have
            // failed there.
            if (const Ball* ball = object.GetComponent<Ball>()) {
                ++balls;
                EXPECT_EQ(object.layer(), LayerNumber(PhysicsLayer::Balls));
                EXPECT_NE(ball->m_CollisionMask & LayerMask(PhysicsLayer::Obstacles), 0u) << "a ball must meet walls";
                // A subset is enough here, because kinds may differ in what they meet. The masks
                // further down must match exactly.
                EXPECT_EQ(ball->m_CollisionMask & ~c_PlayField, 0u);
            }
            if (const auto* splash = object.GetComponent<SplashBall>()) {
                EXPECT_EQ(splash->m_CollMask, LayerMask(PhysicsLayer::Blocks));
            }
            if (const auto* touch = object.GetComponent<TouchDamage>()) {
                // The one mask that has to include drones, so that a tap can hit them.
                EXPECT_EQ(touch->m_CollMask, LayerMask(PhysicsLayer::Blocks, PhysicsLayer::Drones));
            }
            if (const auto* wave = object.GetComponent<FX_Block_Spawn>()) {
                EXPECT_EQ(wave->m_CollMask, LayerMask(PhysicsLayer::Blocks));
            }
        });
    }
    EXPECT_GT(blocks, 0);
    EXPECT_GT(walls, 0);
    // Exactly the drone launched above: it must still be there after two seconds, with no second
    // one beside it.
    EXPECT_EQ(drones, 1);
    // At least one for each kind; the game may have put out balls of its own as well.
    EXPECT_GE(balls, static_cast<int>(roster.IsUnlocked.size()));

    // Checks the authored masks themselves, apart from the masks the balls carry in the scene.
    for (const BallData& kind : TestSupport::ShippedContent().Balls) {
        SCOPED_TRACE(kind.BallName);
        EXPECT_EQ(kind.CollisionMask & ~c_PlayField, 0u) << "the kind's mask names a layer nothing stands on";
        // Follows from the check above while c_PlayField leaves drones out, and still holds the
        // rule if that constant ever gains them.
        EXPECT_EQ(kind.CollisionMask & LayerMask(PhysicsLayer::Drones), 0u) << "balls never meet drones";
    }
}
