#pragma once
// Frame time of a run. TimeState is owned by the Runtime and advanced once per frame;
// the static Time facade is what components read. Inside a physics step (and inside a
// routine resumed by one) the delta is the step's fixed length.

namespace Engine {

struct TimeState {
    static constexpr double FixedStep = 0.02;
    // A frame that took longer than this (a debugger pause, a suspended laptop) counts as
    // this long, so the physics steps never have to catch up with minutes at once.
    static constexpr double MaximumDelta = 1.0 / 3.0;

    double deltaTime = 0.0;          // scaled delta of this frame
    double unscaledDeltaTime = 0.0;  // real delta of this frame
    double time = 0.0;               // scaled seconds since the scene started
    double unscaledTime = 0.0;       // real seconds since the scene started
    double fixedTime = 0.0;          // scaled time of the last physics step
    double timeScale = 1.0;
    double accumulator = 0.0;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    // Moves on whenever a frame or a physics step begins and when a step ends: whoever
    // remembers it can tell with one comparison whether they are still in the same part
    // of the same frame.
    long long phase = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime()
    {
        const TimeState& s = *s_State;
        return static_cast<float>(s.inFixedStep ? TimeState::FixedStep : s.deltaTime);
    }
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(TimeState::FixedStep); }
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static long long frameCount();

private:
    friend class Runtime;
    // The current runtime's time (every ball reads it every frame), or a standing one
    // while no runtime is current.
    static inline TimeState s_Idle;
    static inline TimeState* s_State = &s_Idle;
    static TimeState& State() { return *s_State; }
};

} // namespace Engine
