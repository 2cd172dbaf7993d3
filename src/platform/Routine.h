#pragma once
// Delayed routines: C++20 coroutines that a component starts and the scheduler resumes.
// A routine is written as a function returning Routine that co_awaits one of the waits
// below, for example
//     Routine Blink() { for (;;) { Toggle(); co_await WaitForSeconds(0.5f); } }
//     StartCoroutine(Blink());
// A Routine that is never started destroys its frame unrun.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, PhysicsStep };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            if (m_Handle)
                m_Handle.destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine()
    {
        if (m_Handle)
            m_Handle.destroy();
    }

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Handle m_Handle;
};

// The base of every wait: it records what the routine waits for; the scheduler resumes it.
template <WaitKind Kind>
struct WaitFor {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {Kind, seconds}; }
    void await_resume() const noexcept {}
};

// N seconds of scaled game time.
struct WaitForSeconds : WaitFor<WaitKind::ScaledSeconds> {
    explicit WaitForSeconds(double s) : WaitFor{s} {}
};
// N seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime : WaitFor<WaitKind::RealSeconds> {
    explicit WaitForSecondsRealtime(double s) : WaitFor{s} {}
};
// The end of the current frame, after every tick, routine and tween of it.
struct WaitForEndOfFrame : WaitFor<WaitKind::EndOfFrame> {};
// The next physics step; inside it the frame delta is the step's length.
struct WaitForFixedUpdate : WaitFor<WaitKind::PhysicsStep> {};
// The next frame's routine pass.
struct NextFrame : WaitFor<WaitKind::NextFrame> {};

// Names a running routine so that it can be stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine
