/*
 * Checks the visual effects attached to game objects (colour gradients, trails, particle bursts,
 * text in the world) and the quality governor that decides how finely trails are kept. Most tests
 * build an engine fixture, add one component to an object, run whole frames, then count its points
 * or particles, or let it draw into an empty DrawList and inspect the vertices. An object must be
 * moved before the frame is run, since the frame is what gives the trail a new position to record.
 * The gradient and governor tests need no engine and work on plain values.
 */
#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/ColorGradient.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TrailRenderer.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/VisualQuality.h"
#include "platform/ui/WorldText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Engine;

namespace {

TEST(UiGradient, BlendsBetweenKeys)
{
    // The keys are listed out of time order, so the results below hold only if neighbours are
    // chosen by key time and not by position in the list.
    const ColorGradient g({{1.0f, {0, 0, 1, 0}}, {0.0f, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}});
    struct Case {
        float t;
        Color want;
    };
    // Times outside 0 to 1 take the nearest end key. 0.25 is halfway from red to green, giving
    // (0.5, 0.5, 0, 1); 0.75 is halfway from green to transparent blue, so alpha blends too, to
    // 0.5.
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
    // 30 frames last 0.5 s, five times the kept time, so the count checked below also proves that
    // old points are dropped.
    for (int i = 0; i < 30; ++i) {
        ball.transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        engine.Frames(1);
    }
    // 0.1 s of 60 frames per second: the head and about six points behind it.
    EXPECT_GE(trail.positionCount(), 6u);
    EXPECT_LE(trail.positionCount(), 8u);

    DrawList list;
    trail.Draw(list, Affine2D::Identity());
    // Each pair of neighbouring points is joined by a quad of two triangles: 7 points make 6
    // quads, 12 triangles.
    EXPECT_EQ(list.TriangleCount(), 2 * (trail.positionCount() - 1));
    const auto& v = list.vertices();
    // Vertices run from tail to head, two per point, so the last two are the edges of the head.
    // The ball moves along x, which puts the width of the trail in y.
    EXPECT_NEAR(v[v.size() - 2].position.y - v.back().position.y, 0.4f, 1e-4f); // full width at the head
    EXPECT_EQ(v.back().a, 255);
    EXPECT_LT(v.front().a, 100); // faded towards the tail

    // Switching the object off and on with no frame between must leave only a starting point;
    // otherwise a reused object would draw a streak from its former place.
    ball.SetActive(false);
    ball.SetActive(true);
    EXPECT_EQ(trail.positionCount(), 1u);
}

TEST(UiParticles, BurstPlaysStopsAndKeepsTheGameRandomStream)
{
    // This temporary engine is gone before the next one is built. It supplies the first number of
    // a fresh generator, so the comparison at the end relies on each new runtime starting the same
    // sequence.
    const float firstDraw = TestSupport::EngineFixture().runtime.random().Value();
    TestSupport::EngineFixture engine;
    GameObject& spark = engine.scene().CreateObject("Spark");
    ParticleBurst& burst = spark.AddComponent<ParticleBurst>();
    EXPECT_TRUE(burst.isPlaying()); // played when enabled
    burst.SetCount(8);
    burst.SetLifetime(0.25f);
    burst.SetStartColor({0.0f, 1.0f, 0.0f, 1.0f});
    // The burst that began on enabling used the earlier settings, so it has to be played again.
    // Particles left over from that first burst would push the count past 8.
    burst.Play();
    EXPECT_EQ(burst.particleCount(), 8u);

    DrawList list;
    burst.Draw(list, Affine2D::Identity());
    // Two triangles for each of the 8 particles.
    EXPECT_EQ(list.TriangleCount(), 16u);
    EXPECT_EQ(list.vertices().front().r, 0);
    EXPECT_EQ(list.vertices().front().g, 255);

    // The 0.25 s lifetime is 15 frames at 60 per second; the sixteenth leaves a margin for
    // rounding.
    engine.Frames(16);
    EXPECT_TRUE(burst.isStopped());
    EXPECT_EQ(Random::value(), firstDraw); // the effect drew nothing from the game's generator
}

TEST(UiWorldText, DrawsItsLabelAtItsObjectInTextUnitsAfterItsShadow)
{
    TestSupport::EngineFixture engine;
    GameObject& life = engine.scene().CreateObject("Life");
    life.transform().SetPosition({2.0f, 1.0f, 0.0f});
    auto& label = life.AddComponent<TextLabel>();
    label.SetText("12");
    label.SetFontSize(10.0f);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    UIRect::Of(life).SetSize({40.0f, 20.0f});
    auto& text = life.AddComponent<WorldText>();
    // A text unit is 0.05 world units, and the transform below makes a world unit 100 pixels, so
    // one text unit covers 5 pixels. The shadow offset of 2 units therefore shows up as 10 pixels.
    text.SetTextUnit(0.05f);
    text.SetShadow({0.0f, 0.0f, 0.0f, 0.5f}, {2.0f, -2.0f});

    DrawList list;
    const Affine2D toWindow = Affine2D::Scale({100.0f, 100.0f}); // 100 pixels a world unit
    text.Draw(list, toWindow);
    const auto& v = list.vertices();
    ASSERT_FALSE(v.empty());
    ASSERT_EQ(v.size() % 2, 0u);
    // The shadow is drawn first and the text over it with the same vertices in the same order, so
    // vertex i of the shadow matches vertex half + i of the text.
    const std::size_t half = v.size() / 2;
    // Becomes the mean of the text's vertices; the object at (2, 1) should land at pixel (200,
    // 100).
    Vector2 centre;
    for (std::size_t i = 0; i < half; ++i) {
        const DrawVertex& shadow = v[i];
        const DrawVertex& face = v[half + i];
        EXPECT_EQ(shadow.r, 0);
        EXPECT_EQ(shadow.a, 128);
        EXPECT_EQ(face.r, 255);
        EXPECT_EQ(face.a, 255);
        // The shadow is the same text, 2 text units right and down.
        EXPECT_NEAR(shadow.position.x - face.position.x, 10.0f, 1e-3f);
        EXPECT_NEAR(shadow.position.y - face.position.y, -10.0f, 1e-3f);
        centre += face.position / static_cast<float>(half);
    }
    // Centred on the object: two glyphs of 10 units are about half a world unit across.
    EXPECT_NEAR(centre.x, 200.0f, 10.0f);
    EXPECT_NEAR(centre.y, 100.0f, 15.0f);
    float left = v[half].position.x, right = left;
    for (std::size_t i = half; i < v.size(); ++i) {
        left = std::min(left, v[i].position.x);
        right = std::max(right, v[i].position.x);
    }
    // Half a world unit is 50 pixels; the wide limits leave room for the shapes of the glyphs.
    EXPECT_GT(right - left, 30.0f);
    EXPECT_LT(right - left, 100.0f);

    // Nothing while the label is hidden, shrunk to nothing or blank.
    for (const std::function<void()>& hide : std::vector<std::function<void()>>{
             [&] { label.SetEnabled(false); }, [&] { label.SetFontSize(0.0f); }, [&] { label.SetText(""); }}) {
        // Restores all three settings each round, because the previous way of hiding is still in
        // force and would make the next case pass for the wrong reason.
        label.SetEnabled(true);
        label.SetFontSize(10.0f);
        label.SetText("12");
        hide();
        DrawList none;
        text.Draw(none, toWindow);
        EXPECT_TRUE(none.Empty());
    }
}

} // namespace

TEST(UiTrail, KeepsNoPointsWhileFramesAreNotDrawn)
{
    TestSupport::EngineFixture engine;
    GameObject& ball = engine.scene().CreateObject("Ball");
    TrailRenderer& trail = ball.AddComponent<TrailRenderer>();
    trail.SetTime(0.1f);
    // Moves on from wherever the ball is, so successive calls form one continuous flight.
    auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ball.transform().SetPosition(ball.transform().position() + Vector3{0.1f, 0, 0});
            engine.Frames(1);
        }
    };
    fly(10);
    EXPECT_GE(trail.positionCount(), 6u);

    engine.runtime.SetFramesDrawn(false);
    fly(10);
    EXPECT_EQ(trail.positionCount(), 0u);
    DrawList list;
    trail.Draw(list, Affine2D::Identity());
    EXPECT_EQ(list.TriangleCount(), 0u);

    // Drawn again: the trail starts afresh at the ball and grows as before.
    engine.runtime.SetFramesDrawn(true);
    // A single point after one drawn frame means the path flown undrawn is not bridged by a long
    // segment.
    fly(1);
    EXPECT_EQ(trail.positionCount(), 1u);
    fly(10);
    EXPECT_GE(trail.positionCount(), 6u);
    EXPECT_LE(trail.positionCount(), 8u);
}

TEST(UiTrail, KeepsItsCornersAndSpacesItsPointsByDistance)
{
    // Slow steps along x, then a turn up: points a spacing apart on the straight stretch,
    // the corner kept, and the whole path from the corner on within the kept time.
    TestSupport::EngineFixture engine;
    // A fixed mode keeps the level, and with it the spacing read below, from changing with the
    // measured frame times.
    engine.runtime.quality().SetMode(VisualQuality::Mode::High);
    GameObject& ball = engine.scene().CreateObject("Ball");
    TrailRenderer& trail = ball.AddComponent<TrailRenderer>();
    // The test runs 43 frames, about 0.72 s, so no point expires and the counts depend on distance
    // alone.
    trail.SetTime(1.0f);
    const float spacing = engine.runtime.quality().trailSpacing(1);
    // At an eighth of the spacing per frame, 40 frames cover five spacings. The limits below work
    // out to 4 and 7 points, allowing for the start and the moving head.
    const float step = spacing / 8.0f;
    for (int i = 1; i <= 40; ++i) {
        ball.transform().SetPosition({step * static_cast<float>(i), 0, 0});
        engine.Frames(1);
    }
    const std::size_t straight = trail.positionCount();
    EXPECT_LE(straight, 40u / 8u + 2u) << "a point a spacing apart, not one a frame";
    EXPECT_GE(straight, 40u / 8u - 1u);
    // Three steps up are only 3/8 of a spacing, too short to earn a point by distance, so the one
    // extra point must be the corner.
    for (int i = 1; i <= 3; ++i) {
        ball.transform().SetPosition({step * 40.0f, step * static_cast<float>(i), 0});
        engine.Frames(1);
    }
    EXPECT_EQ(trail.positionCount(), straight + 1) << "the corner stays a point of its own";

    // Many trails in play spread the points of each; the lowest quality keeps less time.
    EXPECT_GT(engine.runtime.quality().trailSpacing(500), 2.0f * spacing);
    engine.runtime.quality().SetMode(VisualQuality::Mode::Low);
    EXPECT_LT(engine.runtime.quality().trailTimeScale(), 1.0f);
    EXPECT_GT(engine.runtime.quality().trailSpacing(1), spacing);
}

TEST(UiQuality, TheGovernorFollowsTheFrameTime)
{
    struct Case {
        VisualQuality::Mode mode;
        double seconds; // every frame
        int frames;
        VisualQuality::Level want;
    };
    const double budget = VisualQuality::FrameBudget;
    // Auto starts at High and drops a level at a time: 40 long frames reach Medium, 100 reach Low.
    // The fixed modes ignore the reported times.
    const Case cases[] = {
        {VisualQuality::Mode::Auto, budget * 0.3, 1000, VisualQuality::Level::High},
        {VisualQuality::Mode::Auto, budget * 1.5, 40, VisualQuality::Level::Medium},
        {VisualQuality::Mode::Auto, budget * 1.5, 100, VisualQuality::Level::Low},
        {VisualQuality::Mode::Auto, budget * 0.7, 1000, VisualQuality::Level::High}, // neither long nor short
        {VisualQuality::Mode::High, budget * 3.0, 1000, VisualQuality::Level::High},
        {VisualQuality::Mode::Low, budget * 0.1, 1000, VisualQuality::Level::Low},
    };
    for (const Case& c : cases) {
        // The governor carries its history from frame to frame, so each case needs its own.
        VisualQuality quality;
        quality.SetMode(c.mode);
        for (int i = 0; i < c.frames; ++i)
            quality.ReportFrame(c.seconds);
        EXPECT_EQ(quality.level(), c.want) << c.seconds / budget << " of the budget, " << c.frames << " frames";
    }
    // Long frames lower it, a stretch of short ones raises it again.
    VisualQuality quality;
    // No mode is set here, so this also relies on Auto being the default.
    for (int i = 0; i < 200; ++i)
        quality.ReportFrame(budget * 2.0);
    EXPECT_EQ(quality.level(), VisualQuality::Level::Low);
    for (int i = 0; i < 1000; ++i)
        quality.ReportFrame(budget * 0.2);
    EXPECT_EQ(quality.level(), VisualQuality::Level::High);
    EXPECT_EQ(VisualQuality::Parse("medium"), VisualQuality::Mode::Medium);
    EXPECT_EQ(VisualQuality::Parse("ultra"), std::nullopt);
}
