#include "platform/WallClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

// The fake clock that scripts move by hand: any number of seconds, however large, moves it
// to a defined instant, and it never wraps around to the other end of time.
TEST(FakeWallClock, AdvancingBySecondsStaysDefinedAtTheEndsOfTime)
{
    using Micro = std::chrono::microseconds;
    const WallClock::TimePoint latest{Micro{std::numeric_limits<Micro::rep>::max()}};
    const WallClock::TimePoint earliest{Micro{std::numeric_limits<Micro::rep>::min()}};
    const WallClock::TimePoint start = FakeWallClock{}.UtcNow();
    struct Case {
        WallClock::TimePoint from;
        double seconds;
        WallClock::TimePoint expected;
    };
    const Case cases[] = {
        {start, 3600.0, start + std::chrono::hours{1}},
        {start, -0.5, start - Micro{500000}},
        {start, 1e300, latest},
        {start, -1e300, earliest},
        {start, std::numeric_limits<double>::infinity(), latest},
        {start, std::nan(""), start},
        {latest - Micro{10}, 1.0, latest},
        {earliest + Micro{10}, -1.0, earliest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        FakeWallClock clock(c.from);
        clock.AdvanceSeconds(c.seconds);
        EXPECT_EQ(clock.UtcNow().time_since_epoch().count(), c.expected.time_since_epoch().count());
    }
    FakeWallClock clock(latest - Micro{10});
    clock.Advance(Micro{100});
    EXPECT_EQ(clock.UtcNow().time_since_epoch().count(), latest.time_since_epoch().count());
}
