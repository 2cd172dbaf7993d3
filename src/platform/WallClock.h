#pragma once
// The wall clock (UTC) that decides offline income, boosters and the day change. The
// engine reads it through this interface so that tests and scripts can move time by hand.
#include <chrono>

namespace Engine {

class WallClock {
public:
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
    virtual ~WallClock() = default;
    virtual TimePoint UtcNow() const = 0;
};

// The machine's own clock.
class SystemWallClock final : public WallClock {
public:
    TimePoint UtcNow() const override;
};

// A clock that stands still until told to move; used by tests and the script runner. A
// move past either end of the time points it can hold stops at that end, and a move by a
// number of seconds that is not a number does nothing.
class FakeWallClock final : public WallClock {
public:
    explicit FakeWallClock(TimePoint start);
    // A fixed, recognisable instant (2026-01-01 12:00:00 UTC) for tests that need any.
    FakeWallClock();
    TimePoint UtcNow() const override { return m_Now; }
    void Set(TimePoint t) { m_Now = t; }
    void Advance(std::chrono::microseconds by);
    void AdvanceSeconds(double seconds);

private:
    TimePoint m_Now;
};

} // namespace Engine
