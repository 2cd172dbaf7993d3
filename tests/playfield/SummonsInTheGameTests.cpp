// The summoned balls in the shipped game: the scene "Game" built headless from the shipped
// content on a fake clock with a seeded generator, each summon released as its skill
// releases it (the developer operation does the same). Each flies inside the field's walls,
// is no ball of the roster, is not moved by the levels it completes and ends itself.
#include "platform/DevCommands.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "playfield/Ball.h"
#include "roster/BallManager.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;

TEST(SummonsInTheGame, EachShippedSummonFliesInsideTheFieldApartFromTheRosterAndEndsItself)
{
    struct Case {
        const char* kind;
        const char* object; // its root under PlayField
    };
    const Case cases[] = {
        {"MeteorBall", "PlayField/MeteorBall"},
        {"BlackHole", "PlayField/BlackHoleBall"},
        {"BlockMoneyBall", "PlayField/BlockMoneyBall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Runtime runtime(TestSupport::HeadlessOptions(5));
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        auto& roster = TestSupport::Find<BallManager>(runtime, "BallManager");
        runtime.Frame(1.0);
        const std::size_t rosterBalls = roster.ListOfBalls.front().size();

        ASSERT_EQ(DevCommands::Call("DebugSummon", {c.kind}).text, "done");
        runtime.Frame(0.0);
        GameObject* object = runtime.scene().Find(c.object);
        ASSERT_NE(object, nullptr);
        const auto life = object->LifeToken();
        Ball* ball = object->GetComponent<Ball>();
        ASSERT_NE(ball, nullptr);
        const float speed = ball->BallData->Speed;
        EXPECT_FLOAT_EQ(ball->m_MovementSpeed, speed) << "its own record's speed, no roster bonus";

        // At most a minute: it never leaves the field (x within 4.3, y between -6.6 and
        // 6.4) and never jumps (a completed level does not put it back at the spawn point).
        Vector3 was = ball->transform().position();
        int frame = 0;
        for (; frame < 3600 && !life.expired() && !object->IsDestroyed(); ++frame) {
            runtime.Frame(1.0 / 60.0);
            if (life.expired() || object->IsDestroyed())
                break;
            const Vector3 at = ball->transform().position();
            ASSERT_LE(std::abs(at.x), 4.3f) << "frame " << frame;
            ASSERT_GE(at.y, -6.6f) << "frame " << frame;
            ASSERT_LE(at.y, 6.4f) << "frame " << frame;
            ASSERT_LE(Vector2(at - was).Magnitude(), speed / 60.0f + 0.5f) << "frame " << frame;
            was = at;
            EXPECT_EQ(roster.ListOfBalls.front().size(), rosterBalls);
        }
        EXPECT_LT(frame, 3600) << "its lives were never used up";
        runtime.Frame(0.0);
        EXPECT_EQ(runtime.scene().Find(c.object), nullptr);
    }
}
