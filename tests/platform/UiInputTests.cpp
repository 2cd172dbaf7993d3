/*
 * Feeds pointer events to the static Input functions and reads back the touches they produce.
 * Input works on whichever InputState is current, so the fixture installs its own for each test,
 * and the last test runs with none. BeginFrame divides the events into frames, which is what moves
 * a touch on from one phase to the next.
 */
#include "platform/Runtime.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputState.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class UiInput : public ::testing::Test {
protected:
    void SetUp() override { InputState::SetCurrent(&state); }
    // Runs before the members are destroyed, so the current pointer never outlives the state it
    // points to.
    void TearDown() override { InputState::SetCurrent(nullptr); }
    Runtime runtime; // the input is lent to it
    InputState state;
};

TEST_F(UiInput, PhasesFollowTheFrames)
{
    struct Step {
        const char* events; // d = down, m = move, u = up (pointer 7)
        int count;
        TouchPhase phase;
    };
    // In the rows with a count of 0 the phase is only a filler and is not compared.
    const Step steps[] = {
        {"d", 1, TouchPhase::Began},  {"", 1, TouchPhase::Stationary}, {"m", 1, TouchPhase::Moved},
        {"u", 1, TouchPhase::Ended},  {"", 0, TouchPhase::Began},
        // A tap within one frame is Began in it and Ended in the next.
        {"du", 1, TouchPhase::Began}, {"", 1, TouchPhase::Ended},      {"", 0, TouchPhase::Began},
    };
    // Grows by 5 with each event and is kept between steps, so the position check shows that a
    // touch carries its latest event, also through frames without any.
    float x = 10.0f;
    for (const Step& s : steps) {
        Input::BeginFrame();
        for (const char* e = s.events; *e != '\0'; ++e) {
            x += 5.0f;
            if (*e == 'd')
                Input::PointerDown(7, x, 20.0f);
            else if (*e == 'm')
                Input::PointerMove(7, x, 20.0f);
            else
                Input::PointerUp(7, x, 20.0f);
        }
        ASSERT_EQ(Input::touchCount(), s.count) << s.events;
        if (s.count > 0) {
            EXPECT_EQ(Input::GetTouch(0).phase, s.phase) << s.events;
            EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
            EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, x);
        }
    }
}

TEST_F(UiInput, FingersKeepTheirOrderAndDeltas)
{
    Input::BeginFrame();
    Input::PointerDown(1, 0, 0);
    Input::PointerDown(2, 100, 100);
    Input::BeginFrame();
    Input::PointerMove(2, 110, 90);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // From (100, 100) in the previous frame to (110, 90) in this one.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{10, -10}));
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0); // out of range: a default touch
    // Only the move counts; the two presses belonged to the frame before.
    EXPECT_EQ(state.events().size(), 1u);
    // The touches end at once, without waiting for another BeginFrame.
    state.ReleaseAll();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST(UiInputWithoutState, NoTouches)
{
    InputState::SetCurrent(nullptr);
    Input::PointerDown(1, 0, 0);
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
