// The stored time format, the differences read back from it and the day change, on a fake
// wall clock, whatever the machine's time zone.
#include "FoundationFixture.h"
#include "foundation/TimeSystem.h"
#include "platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using FoundationTest::SceneRun;
using FoundationTest::TimePoint;
using FoundationTest::Utc;
using Engine::PlayerPrefs;

namespace {
constexpr std::int64_t UtcMark = std::int64_t{1} << 62;

// Sets TZ for the length of a test and puts the old value back.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_Old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (m_Old)
            setenv("TZ", m_Old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_Old;
};
} // namespace

TEST(TimeSystem, TheStoredTextOfAnInstantReadsBackToItsTicks)
{
    struct Case {
        TimePoint instant;
        std::int64_t ticks; // 100 ns since 0001-01-01, worked out by hand
        int dayOfYear;
    };
    const Case cases[] = {
        {Utc(1, 1, 1), 0, 1},
        {Utc(1970, 1, 1), 621355968000000000, 1},
        {Utc(1900, 3, 1), 599317056000000000, 60}, // 1900 has no 29 February
        {Utc(2000, 2, 29, 12, 30, 15, 250000), 630874242152500000, 60},
        {Utc(2024, 2, 29, 23, 59, 59, 999999), 638448479999999990, 60},
        {Utc(2024, 12, 31, 18), 638712648000000000, 366},
        {Utc(2026, 1, 1, 12), 639028656000000000, 1},
        {Utc(2026, 3, 10, 23, 59), 639087839400000000, 69},
        {Utc(9999, 12, 31, 23, 59, 59, 999999), 3155378975999999990, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(TimeSystem::TicksOf(c.instant).count(), c.ticks);
        const std::string text = TimeSystem::FormatStoredTime(c.instant);
        EXPECT_EQ(text, std::to_string(c.ticks + UtcMark));
        EXPECT_EQ(TimeSystem::ParseStoredTime(text), TimeSystem::Ticks{c.ticks});
        EXPECT_EQ(TimeSystem::DayOfYear(c.instant), c.dayOfYear);
    }
    // Beyond the calendar's range an instant counts as its nearest end.
    EXPECT_EQ(TimeSystem::TicksOf(Utc(-5, 6, 1)).count(), 0);
    EXPECT_EQ(TimeSystem::TicksOf(Utc(12000, 1, 1)).count(), 3155378975999999990);
    // Only the stored text of our own format reads back.
    EXPECT_EQ(TimeSystem::ParseStoredTime(""), std::nullopt);
    EXPECT_EQ(TimeSystem::ParseStoredTime("12:30"), std::nullopt);
    EXPECT_EQ(TimeSystem::ParseStoredTime("5233041986427387904x"), std::nullopt);
}

TEST(TimeSystem, DifferencesAreWholeUnitsTruncatedTowardZero)
{
    struct Case {
        double secondsLater;
        int seconds, minutes, hours;
    };
    const Case cases[] = {
        {90, 90, 1, 0},
        {-3600, -3600, -60, -1}, // the clock was set back an hour
        {-90, -90, -1, 0},
        {9000, 9000, 150, 2},
        {59.999, 59, 0, 0},
        {0, 0, 0, 0},
        {3 * 86400 + 1, 259201, 4320, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLater);
        SceneRun run;
        TimeSystem::SaveCurrentTime("CT");
        run.clock->AdvanceSeconds(c.secondsLater);
        EXPECT_EQ(TimeSystem::GetTimeDifferenceInSeconds("CT"), c.seconds);
        EXPECT_EQ(TimeSystem::GetTimeDifferenceInMinutes("CT"), c.minutes);
        EXPECT_EQ(TimeSystem::GetTimeDifferenceInHours("CT"), c.hours);
    }
}

TEST(TimeSystem, AKeyWithoutAUsableTimeReadsAsNow)
{
    SceneRun run;
    EXPECT_EQ(TimeSystem::GetTimeDifferenceInSeconds("CT"), 0);
    EXPECT_EQ(TimeSystem::GetTimeDifferenceInHours("CT"), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("CT")); // reading writes nothing
    PlayerPrefs::SetString("CT", "not a time");
    EXPECT_EQ(TimeSystem::GetTimeDifferenceInSeconds("CT"), 0);
    // The oldest instant is more seconds ago than an int holds: the answer stops at the end.
    PlayerPrefs::SetString("CT", std::to_string(UtcMark));
    EXPECT_EQ(TimeSystem::GetTimeDifferenceInSeconds("CT"), INT_MAX);
    EXPECT_EQ(TimeSystem::GetTimeDifferenceInHours("CT"), 17750796); // 639028656000000000 / 3.6e10
}

TEST(TimeSystem, SavesTheCurrentTimeOfTheRuntimesClock)
{
    SceneRun run({}, Utc(2026, 3, 10, 23, 59));
    TimeSystem::SaveCurrentTime("BoosterStart");
    EXPECT_EQ(PlayerPrefs::GetString("BoosterStart"), "5250773857827387904");
}

TEST(TimeSystem, ANewUtcDayIsSeenOnceWhateverTheTimeZone)
{
    // 23:59 and 00:01 UTC fall on one local day at UTC+14 and at UTC-10, so only a purely
    // UTC answer reports the change.
    for (const char* zone : {"UTC", "Pacific/Kiritimati", "America/Adak"}) {
        SCOPED_TRACE(zone);
        TimeZone tz(zone);
        SceneRun run({}, Utc(2026, 3, 10, 23, 59));
        EXPECT_TRUE(TimeSystem::IsNewDay());
        EXPECT_EQ(PlayerPrefs::GetInt("DY"), 69);
        EXPECT_FALSE(TimeSystem::IsNewDay());

        run.clock->Set(Utc(2026, 3, 11, 0, 1));
        EXPECT_TRUE(TimeSystem::IsNewDay());
        EXPECT_EQ(PlayerPrefs::GetInt("DY"), 70);
        EXPECT_FALSE(TimeSystem::IsNewDay());

        // A year later on the same day number: not new.
        run.clock->Set(Utc(2027, 3, 11, 0, 1));
        EXPECT_FALSE(TimeSystem::IsNewDay());
        EXPECT_EQ(PlayerPrefs::GetInt("DY"), 70);
    }
}
