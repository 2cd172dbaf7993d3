/*
 * Runs coroutines on a component and checks in which frame, and how often, they resume after waits
 * on scaled time, real time, the end of a frame or a physics step. A routine runs up to its first
 * wait inside StartCoroutine, and f.Frames then drives the rest. The fixture finishes one frame
 * before each test, so a routine started at once begins in frame 1, and an expected tag such as
 * scaled@31 is that 1 plus the 30 frames waited. The later tests cover how routines end: by
 * deactivation, destruction, a stop from within or a cancelled Invoke.
 */
#include "EngineFixture.h"

#include "platform/GameObject.h"
#include "platform/RoutineScheduler.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::EngineFixture;

namespace {
// A component whose routines write the frame number at which they resumed.
struct Host : Component {
    std::vector<std::string> log;
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine Seconds(double s)
    {
        Note("begin");
        co_await WaitForSeconds(s);
        Note("scaled");
    }
    Routine Realtime(double s)
    {
        co_await WaitForSecondsRealtime(s);
        Note("real");
    }
    Routine EndOfFrame()
    {
        co_await WaitForEndOfFrame{};
        Note("end");
        co_await WaitForEndOfFrame{};
        Note("end");
    }
    // Records one delta on starting and one after each of three waits, four in all. The coroutine
    // holds the vector by reference, so the vector must outlive it.
    Routine Physics(std::vector<float>& deltas)
    {
        deltas.push_back(Time::deltaTime());
        for (int i = 0; i < 3; ++i) {
            co_await WaitForFixedUpdate{};
            deltas.push_back(Time::deltaTime());
        }
    }
    Routine Forever(int& count)
    {
        for (;;) {
            ++count;
            co_await NextFrame{};
        }
    }
    Routine StopsItself(RoutineHandle& self, int& after)
    {
        // Suspends so that StartCoroutine can return and the caller can store the handle in self;
        // until then self is still empty.
        co_await NextFrame{};
        StopCoroutine(self);
        ++after; // the current step still finishes
        co_await NextFrame{};
        ++after; // never reached
    }
};

// Members initialise in declaration order: the fixture must come first, since object is made in
// its scene and host is added to object.
struct RoutineTest : ::testing::Test {
    EngineFixture f;
    GameObject& object = f.scene().CreateObject("Host");
    Host& host = object.AddComponent<Host>();
    void SetUp() override { f.Frames(1); } // frame 1 done
};
} // namespace

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScale)
{
    host.StartCoroutine(host.Seconds(0.5));
    f.Frames(29);
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin@1"}));
    f.Frames(1); // 30 frames of 1/60 s
    EXPECT_EQ(host.log.back(), "scaled@31");

    host.log.clear();
    Time::SetTimeScale(5.0f);
    host.StartCoroutine(host.Seconds(0.5));
    f.Frames(6); // 6 frames x 1/60 x 5 = 0.5 s
    EXPECT_EQ(host.log.back(), "scaled@37");
}

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScale)
{
    Time::SetTimeScale(0.0f);
    host.StartCoroutine(host.Realtime(0.25));
    // 0.25 s is 15 frames of 1/60 s: nothing after 14, and the fifteenth after frame 1 is frame
    // 16.
    f.Frames(14);
    EXPECT_TRUE(host.log.empty());
    f.Frames(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"real@16"}));
}

TEST_F(RoutineTest, ZeroSecondsLastsOneFrame)
{
    host.StartCoroutine(host.Seconds(0.0));
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin@1"}));
    f.Frames(1);
    EXPECT_EQ(host.log.back(), "scaled@2");
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameThenEachFrame)
{
    host.StartCoroutine(host.EndOfFrame());
    f.Frames(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"end@2"}));
    f.Frames(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"end@2", "end@3"}));
}

TEST_F(RoutineTest, PhysicsStepResumesSeeTheStepLength)
{
    std::vector<float> deltas;
    host.StartCoroutine(host.Physics(deltas));
    f.Frames(1, 0.1); // five physics steps in one frame
    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_FLOAT_EQ(deltas[0], 1.0f / 60.0f); // the first pass runs inside the frame that started it
    for (int i = 1; i < 4; ++i)
        EXPECT_FLOAT_EQ(deltas[i], 0.02f);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutines)
{
    int count = 0;
    host.StartCoroutine(host.Forever(count));
    f.Frames(3);
    // One count inside StartCoroutine and one for each of the three frames.
    EXPECT_EQ(count, 4);
    object.SetActive(false);
    EXPECT_EQ(f.runtime.routines().Count(), 0u);
    f.Frames(3);
    object.SetActive(true); // routines do not come back with the object
    f.Frames(3);
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(host.StartCoroutine(Routine(host.Forever(count))).id == 0);
    object.Destroy();
    f.Frames(1);
    EXPECT_EQ(f.runtime.routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing)
{
    int count = 0;
    object.SetActive(false);
    EXPECT_FALSE(host.StartCoroutine(host.Forever(count)));
    EXPECT_EQ(count, 0);
}

TEST_F(RoutineTest, StoppingFromInsideFinishesTheCurrentStep)
{
    RoutineHandle self;
    int after = 0;
    self = host.StartCoroutine(host.StopsItself(self, after));
    ASSERT_TRUE(self);
    f.Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(f.runtime.routines().Count(), 0u);
}

TEST_F(RoutineTest, InvokeRepeatingCallsEveryPeriodUntilCancelled)
{
    int calls = 0;
    host.InvokeRepeating("Tick", [&] { ++calls; }, 0.5f, 0.25f);
    EXPECT_TRUE(host.IsInvoking("Tick"));
    f.Frames(30);
    // The 30 frames make up the 0.5 s delay; each further call then takes 0.25 s, or 15 frames.
    EXPECT_EQ(calls, 1);
    f.Frames(15);
    EXPECT_EQ(calls, 2);
    f.Frames(15);
    EXPECT_EQ(calls, 3);
    host.CancelInvoke("Tick");
    EXPECT_FALSE(host.IsInvoking("Tick"));
    // One second would have room for four more calls.
    f.Frames(60);
    EXPECT_EQ(calls, 3);

    int once = 0;
    host.Invoke("Once", [&] { ++once; }, 0.1f);
    // Ten times the delay, so a call that repeated would show up.
    f.Frames(60);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(host.IsInvoking("Once"));
}
