/*
 * Checks the easing curves as plain functions, then the tweens that a service runs on a Transform.
 * Each tween test starts tweens, advances the scene by a counted number of 0.02 s frames and reads
 * the transform, the completion count or the number of live tweens. Frame counts come from the
 * durations, so 0.2 s is 10 frames, and changing the step or a duration means recounting them.
 * Callbacks capture locals by reference, so those locals must outlive the frames that run.
 */
#include "EngineFixture.h"

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::EngineFixture;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne)
{
    struct Case {
        Ease ease;
        float atQuarter; // a recognisable inner value of the published equations
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f},      {Ease::InQuad, 0.0625f},     {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},  {Ease::OutQuart, 0.6835938f}, {Ease::InBack, -0.0641366f},
        {Ease::OutBack, 0.8174108f}, {Ease::InOutBack, -0.0996818f}, {Ease::InBounce, 0.0273438f},
        {Ease::OutBounce, 0.4726563f}, {Ease::Flash, 0.75f},      {Ease::InFlash, 0.1875f},
        {Ease::OutFlash, 0.8125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
    }
    // Back curves overshoot the end, bounce curves never leave [0, 1].
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    // Repeatedly adding 0.01f rounds, so the last sample may miss 1; the table above checks that
    // end itself. The upper bound leaves room for float rounding.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        EXPECT_GE(Easing::Evaluate(Ease::OutBounce, t), 0.0f);
        EXPECT_LE(Easing::Evaluate(Ease::OutBounce, t), 1.0f + 1e-6f);
    }
}

namespace {
// Members initialise in the order declared: the object needs the fixture's scene, and the
// transform needs the object.
struct TweenTest : ::testing::Test {
    EngineFixture f;
    GameObject& object = f.scene().CreateObject("Target");
    Transform& t = object.transform();
    TweenService& tweens = f.runtime.tweens();
    // 1/50 s frames so that durations are whole frame counts.
    void Frames(int n) { f.Frames(n, 0.02); }
};
} // namespace

TEST_F(TweenTest, EndsExactlyOnTheEndValueAndCompletesOnce)
{
    int completed = 0;
    tweens.MoveX(t, 4.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // 0.5 s is 25 frames, so after 12 a linear move from 0 to 4 stands at 1.92.
    Frames(12);
    EXPECT_NEAR(t.position().x, 4.0f * 12 / 25, 1e-4f);
    Frames(13);
    EXPECT_FLOAT_EQ(t.position().x, 4.0f);
    EXPECT_EQ(completed, 1);
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, LoopsRelativeFromAndDelay)
{
    struct Case {
        const char* name;
        int loops;
        bool relative;
        bool from;
        float delay;
        float expectedEnd;
        int framesToEnd; // frames of 0.02 s until completion
    };
    // Each loop takes 10 frames and the 0.1 s delay adds 5. From x = 1 towards 3, an even number
    // of yoyo loops returns to 1, while relative ends at 1 + 3 = 4.
    const Case cases[] = {
        {"one loop", 1, false, false, 0.0f, 3.0f, 10},
        {"two yoyo loops end at the start", 2, false, false, 0.0f, 1.0f, 20},
        {"three yoyo loops end at the end", 3, false, false, 0.0f, 3.0f, 30},
        {"relative adds to the start", 1, true, false, 0.0f, 4.0f, 10},
        {"from runs back to the current value", 1, false, true, 0.0f, 1.0f, 10},
        {"delay postpones the start", 1, false, false, 0.1f, 3.0f, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one object, so each must put back the start that its expected end is
        // counted from.
        t.SetPosition({1.0f, 0.0f, 0.0f});
        int completed = 0;
        Tween& tween = tweens.MoveX(t, 3.0f, 0.2f).SetEase(Ease::Linear).SetLoops(c.loops).SetDelay(c.delay);
        if (c.relative)
            tween.SetRelative();
        if (c.from) {
            tween.From();
            EXPECT_FLOAT_EQ(t.position().x, 3.0f); // applied at once
        }
        tween.OnComplete([&] { ++completed; });
        // Stopping one frame short shows that completion comes on the exact frame, not early.
        Frames(c.framesToEnd - 1);
        EXPECT_EQ(completed, 0);
        Frames(1);
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(t.position().x, c.expectedEnd, 1e-5f);
    }
}

TEST_F(TweenTest, DelayReadsTheStartWhenTheTweenBegins)
{
    t.SetLocalScale(1.0f);
    tweens.Scale(t, 2.0f, 0.2f).SetEase(Ease::Linear).SetDelay(0.1f);
    Frames(2);
    t.SetLocalScale(0.0f); // changed during the delay: the tween starts from here
    // Three frames finish the delay and five run half the tween: from 0 to 2 that gives 1. A start
    // read at creation would give 1.5.
    Frames(3 + 5);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, EndlessYoyoKeepsGoing)
{
    int completed = 0;
    tweens.ScaleY(t, 2.0f, 0.1f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completed; });
    Frames(5);
    EXPECT_NEAR(t.localScale().y, 2.0f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(t.localScale().y, 1.0f, 1e-4f);
    Frames(500);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.Count(), 1u);
}

TEST_F(TweenTest, TargetDestroyedMidTweenEndsSilently)
{
    int completed = 0;
    tweens.Move(t, {5.0f, 5.0f}, 0.2f).OnComplete([&] { ++completed; });
    float alpha = 0.0f;
    // The getter and setter touch only a local, so the object passed in is what ties this tween to
    // the destruction below.
    tweens.Value(object, [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.2f)
        .OnComplete([&] { ++completed; });
    Frames(3);
    object.Destroy();
    Frames(20);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, KillStopsEveryTweenOfAnObject)
{
    int completed = 0;
    tweens.Scale(t, Vector3{2, 3, 1}, 0.2f).OnComplete([&] { ++completed; });
    tweens.MoveY(t, 2.0f, 0.2f).OnComplete([&] { ++completed; });
    Frames(2);
    tweens.Kill(object);
    Frames(20);
    EXPECT_EQ(completed, 0);
    // Killing leaves the scale partway instead of jumping to its end value.
    EXPECT_LT(t.localScale().y, 3.0f);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween)
{
    // The callback adds a tween while the service is completing another. The new one must not
    // advance in that same frame, or x would already read 0.8 after five frames.
    tweens.LocalMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        tweens.LocalMoveX(t, 0.0f, 0.1f).SetEase(Ease::Linear);
    });
    Frames(5);
    EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-5f);
    Frames(5);
    EXPECT_NEAR(t.localPosition().x, 0.0f, 1e-5f);
}
