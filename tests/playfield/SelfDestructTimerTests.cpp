// Short-lived effects remove themselves: at once, or a countdown after they are left on
// their own or their sound ends, and only once.
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "playfield/SelfDestructTimer.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {
// Drives a SelfDestructTimer on a stepped clock and counts the frames until its object leaves the
// scene. The fixture loads a scene with one holder, and each test hangs an effect under it, with
// the timer's fields set by a callback. The test then detaches the effect or stops its sound and
// compares the frame count with the countdown.
constexpr double c_Frame = 0.1;

struct TimerScene : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(1)};

    void SetUp() override
    {
        SceneRegistry::Register("TimerTest", [](Scene& s) { s.CreateObject("Holder"); });
        runtime.LoadScene("TimerTest");
    }

    // An effect under the holder; `author` sets its timer.
    GameObject& Effect(const std::function<void(SelfDestructTimer&)>& author)
    {
        // The callback runs before EndConstruction, so the timer's fields are set while the object
        // is still under construction.
        Scene& s = runtime.scene();
        s.BeginConstruction();
        GameObject& effect = s.CreateObject("Effect", &s.Find("Holder")->transform());
        author(effect.AddComponent<SelfDestructTimer>());
        s.EndConstruction();
        return effect;
    }

    // Both paths are checked because a detached effect is a root and no longer found under the
    // holder.
    bool Gone() { return runtime.scene().Find("Holder/Effect") == nullptr && runtime.scene().Find("Effect") == nullptr; }

    // Frames until the effect is gone, at most `limit`.
    int FramesUntilGone(int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            runtime.Frame(c_Frame);
            if (Gone())
                return i;
        }
        // Minus one means the effect outlived the limit; those frames have still been run.
        return -1;
    }
};
} // namespace

TEST_F(TimerScene, WithoutAnActivatorTheCountdownStartsAtOnce)
{
    struct Case {
        float countdown;
        int frames; // until the object is gone
    };
    // At 0.1 s a frame, 2 s takes 20 frames and the removal shows after one more; a zero countdown
    // needs just that one.
    for (const Case c : {Case{0.0f, 1}, Case{2.0f, 21}}) {
        SCOPED_TRACE(c.countdown);
        Effect([&](SelfDestructTimer& t) { t.countdown = c.countdown; });
        EXPECT_EQ(FramesUntilGone(40), c.frames);
    }
}

TEST_F(TimerScene, ADetachedBurstGoesTheCountdownAfterItIsLeftOnItsOwn)
{
    GameObject& effect = Effect([](SelfDestructTimer& t) {
        t.NullParentActivator = true;
        t.countdown = 2.0f;
    });
    EXPECT_EQ(FramesUntilGone(30), -1); // parented: it waits
    effect.transform().SetParent(nullptr);
    EXPECT_EQ(FramesUntilGone(40), 21);
}

TEST_F(TimerScene, ASecondActivationDoesNotRestartTheCountdown)
{
    GameObject& effect = Effect([](SelfDestructTimer& t) {
        t.NullParentActivator = true;
        t.countdown = 1.0f;
    });
    GameObject& holder = *runtime.scene().Find("Holder");
    effect.transform().SetParent(nullptr);
    runtime.Frame(c_Frame); // activated
    // Five passes of two frames plus the one above make 11, just enough for 1 s. A restart at any
    // detachment would leave the effect standing.
    for (int i = 0; i < 5; ++i) {
        effect.transform().SetParent(&holder.transform());
        runtime.Frame(c_Frame);
        effect.transform().SetParent(nullptr);
        runtime.Frame(c_Frame);
    }
    EXPECT_TRUE(Gone());
}

TEST_F(TimerScene, AnEffectWaitingForItsSoundGoesWhenTheSoundHasStopped)
{
    GameObject& effect = Effect([](SelfDestructTimer& t) {
        t.SoundStoppedActivator = true;
        t.countdown = 0.5f;
    });
    AudioSource& sound = effect.AddComponent<AudioSource>();
    auto hum = std::make_shared<AudioClip>();
    hum->samples.assign(4410, 0.1f);
    sound.clip = hum;
    sound.loop = true;
    sound.Play();
    EXPECT_EQ(FramesUntilGone(20), -1); // a looping sound never stops by itself
    sound.Stop();
    // Counted from the stop: five frames for 0.5 s, plus one.
    EXPECT_EQ(FramesUntilGone(20), 6);
}
