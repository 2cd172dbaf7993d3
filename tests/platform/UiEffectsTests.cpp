#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/ColorGradient.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/TrailRenderer.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(UiGradient, BlendsBetweenKeys)
{
    const ColorGradient g({{1.0f, {0, 0, 1, 0}}, {0.0f, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}});
    struct Case {
        float t;
        Color want;
    };
    const Case cases[] = {{-1, {1, 0, 0, 1}}, {0.25f, {0.5f, 0.5f, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {0.75f, {0, 0.5f, 0.5f, 0.5f}}, {2, {0, 0, 1, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(g.Evaluate(c.t), c.want) << c.t;
}

TEST(UiTrail, KeepsTheLastSecondsAndNarrowsToTheTail)
{
    TestSupport::EngineFixture engine;
    GameObject& ball = engine.scene().CreateObject("Ball");
    TrailRenderer& trail = ball.AddComponent<TrailRenderer>();
    trail.SetTime(0.1f);
    trail.SetWidth(0.4f, 0.0f);
    trail.SetColorGradient({{1, 0, 0, 1}, {1, 0, 0, 0}});
    for (int i = 0; i < 30; ++i) {
        ball.transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        engine.Frames(1);
    }
    // 0.1 s of 60 frames per second: the head and about six points behind it.
    EXPECT_GE(trail.positionCount(), 6u);
    EXPECT_LE(trail.positionCount(), 8u);

    DrawList list;
    trail.Draw(list, Affine2D::Identity());
    EXPECT_EQ(list.TriangleCount(), 2 * (trail.positionCount() - 1));
    const auto& v = list.vertices();
    EXPECT_NEAR(v[v.size() - 2].position.y - v.back().position.y, 0.4f, 1e-4f); // full width at the head
    EXPECT_EQ(v.back().a, 255);
    EXPECT_LT(v.front().a, 100); // faded towards the tail

    ball.SetActive(false);
    ball.SetActive(true);
    EXPECT_EQ(trail.positionCount(), 1u);
}

TEST(UiParticles, BurstPlaysStopsAndKeepsTheGameRandomStream)
{
    const float firstDraw = TestSupport::EngineFixture().runtime.random().Value();
    TestSupport::EngineFixture engine;
    GameObject& spark = engine.scene().CreateObject("Spark");
    ParticleBurst& burst = spark.AddComponent<ParticleBurst>();
    EXPECT_TRUE(burst.isPlaying()); // played when enabled
    burst.SetCount(8);
    burst.SetLifetime(0.25f);
    burst.SetStartColor({0.0f, 1.0f, 0.0f, 1.0f});
    burst.Play();
    EXPECT_EQ(burst.particleCount(), 8u);

    DrawList list;
    burst.Draw(list, Affine2D::Identity());
    EXPECT_EQ(list.TriangleCount(), 16u);
    EXPECT_EQ(list.vertices().front().r, 0);
    EXPECT_EQ(list.vertices().front().g, 255);

    engine.Frames(16);
    EXPECT_TRUE(burst.isStopped());
    EXPECT_EQ(Random::value(), firstDraw); // the effect drew nothing from the game's generator
}

} // namespace
