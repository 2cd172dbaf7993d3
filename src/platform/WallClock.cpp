#include "WallClock.h"

namespace Engine {

WallClock::TimePoint SystemWallClock::UtcNow() const
{
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

FakeWallClock::FakeWallClock(TimePoint start) : m_Now(start) {}

FakeWallClock::FakeWallClock()
    : m_Now(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours{12})
{
}

void FakeWallClock::AdvanceSeconds(double seconds)
{
    m_Now += std::chrono::microseconds{static_cast<long long>(seconds * 1e6)};
}

} // namespace Engine
