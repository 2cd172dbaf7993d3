/*
 * Reads the system time in whole microseconds, or keeps a time that moves only when told to.
 * AdvanceSeconds converts to microseconds and passes moves that fit to Advance, which limits the
 * sum.
 */
#include "WallClock.h"

#include <cmath>
#include <limits>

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

void FakeWallClock::Advance(std::chrono::microseconds by)
{
    using Rep = std::chrono::microseconds::rep;
    Rep moved = 0;
    // Signed overflow is undefined, so the builtin detects it. The sum can only overflow in the
    // direction of the step, whose sign therefore picks the end.
    if (__builtin_add_overflow(m_Now.time_since_epoch().count(), by.count(), &moved))
        moved = by.count() > 0 ? std::numeric_limits<Rep>::max() : std::numeric_limits<Rep>::min();
    m_Now = TimePoint{std::chrono::microseconds{moved}};
}

void FakeWallClock::AdvanceSeconds(double seconds)
{
    using Rep = std::chrono::microseconds::rep;
    if (std::isnan(seconds))
        return;
    // Whole microseconds toward zero; a move beyond what the count holds ends at that end
    // (2^63 is the first double past the largest count).
    const double micro = std::trunc(seconds * 1e6);
    // Both tests come before the cast, which is undefined for values out of range, infinities
    // included. -2^63 itself fits, hence the strict comparison below.
    constexpr double c_Beyond = 9223372036854775808.0;
    if (micro >= c_Beyond)
        m_Now = TimePoint{std::chrono::microseconds{std::numeric_limits<Rep>::max()}};
    else if (micro < -c_Beyond)
        m_Now = TimePoint{std::chrono::microseconds{std::numeric_limits<Rep>::min()}};
    else
        Advance(std::chrono::microseconds{static_cast<Rep>(micro)});
}

} // namespace Engine
