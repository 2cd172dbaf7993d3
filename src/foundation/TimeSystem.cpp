/*
 * Keeps instants as text in the preference store and measures the time since them. A saved instant
 * passes through TicksOf and FormatStoredTime on its way in, and through ParseStoredTime,
 * GetTimeDifference and WholeUnits on its way back. IsNewDay stands apart and compares only day
 * numbers.
 */
#include "foundation/TimeSystem.h"

#include "foundation/SavedKeys.h"
#include "platform/PlayerPrefs.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
using namespace std::chrono;

constexpr sys_days c_FirstDay = year{1} / January / 1;
constexpr TimeSystem::Ticks c_LastTick = TimeSystem::Ticks{3'155'378'975'999'999'999}; // 9999-12-31 23:59:59.9999999
} // namespace

TimeSystem::TimePoint TimeSystem::CurrentTime()
{
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        return runtime->clock().UtcNow();
    return time_point_cast<microseconds>(system_clock::now());
}

void TimeSystem::SaveCurrentTime(std::string_view key)
{
    Engine::PlayerPrefs::SetString(key, FormatStoredTime(CurrentTime()));
}

// The divisors are ticks of 100 ns per unit: 1e7 to a second, 6e8 to a minute, 3.6e10 to an hour.
int TimeSystem::GetTimeDifferenceInSeconds(std::string_view key) { return WholeUnits(GetTimeDifference(key), 1e7); }
int TimeSystem::GetTimeDifferenceInMinutes(std::string_view key) { return WholeUnits(GetTimeDifference(key), 6e8); }
int TimeSystem::GetTimeDifferenceInHours(std::string_view key) { return WholeUnits(GetTimeDifference(key), 3.6e10); }

bool TimeSystem::IsNewDay()
{
    const int day = DayOfYear(CurrentTime());
    // Days count from 1 and a missing key reads as 0, so the very first start is a new day.
    if (day == SavedKeys::LastStartDay.Get())
        return false;
    SavedKeys::LastStartDay.Set(day);
    return true;
}

TimeSystem::Ticks TimeSystem::TicksOf(TimePoint instant)
{
    // Limits checked in microseconds, where every instant of the wall clock fits.
    constexpr auto earliest = time_point_cast<microseconds>(c_FirstDay);
    constexpr auto latest = earliest + duration_cast<microseconds>(c_LastTick);
    const TimePoint clamped = std::clamp(instant, TimePoint{earliest}, TimePoint{latest});
    return duration_cast<Ticks>(clamped - c_FirstDay);
}

std::string TimeSystem::FormatStoredTime(TimePoint instant)
{
    // The largest tick count is below 2^62, so adding the mark acts as setting a bit and the sum
    // still fits 64 signed bits. 1970-01-01 has 621355968000000000 ticks and is stored as
    // "5233041986427387904".
    return std::to_string(TicksOf(instant).count() + c_UtcMark);
}

std::optional<TimeSystem::Ticks> TimeSystem::ParseStoredTime(std::string_view text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Empty text, a number too large for 64 bits and anything left after the digits are all
    // refused.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    // The mask keeps the low 62 bits, so a text without the mark is read as plain ticks.
    return Ticks{value & (c_UtcMark - 1)};
}

int TimeSystem::DayOfYear(TimePoint instant)
{
    // floor goes to the earlier midnight for instants before 1970 too, where a plain cast would
    // round toward zero into the next day.
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    return static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
}

TimeSystem::Ticks TimeSystem::GetTimeDifference(std::string_view key)
{
    const TimePoint now = CurrentTime();
    // The default is built from the same reading of the clock, so a missing key gives a difference
    // of exactly 0.
    const std::string stored = Engine::PlayerPrefs::GetString(key, FormatStoredTime(now));
    // Text that is not ours counts as no saved time at all: no time has passed.
    const std::optional<Ticks> then = ParseStoredTime(stored);
    if (!then)
        return Ticks{0};
    return TicksOf(now) - *then;
}

int TimeSystem::WholeUnits(Ticks difference, double ticksPerUnit)
{
    // 90 seconds are 9e8 ticks, which is 1.5 minutes and gives 1; 90 seconds ahead gives -1.
    const double units = std::trunc(static_cast<double>(difference.count()) / ticksPerUnit);
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // In seconds the limit is reached after about 68 years.
    return static_cast<int>(std::clamp(units, lowest, highest));
}
