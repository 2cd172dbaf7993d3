#pragma once
// The wall clock as the game keeps it: "now" saved under a key of the preference store, the
// whole seconds, minutes or hours since a saved instant, and whether the UTC day has changed
// since the game last asked. Static, no instances. Everything is UTC calendar arithmetic on
// the engine's wall clock; the machine's time zone plays no part.
//
// Stored format: the decimal text of the instant's UTC ticks (100 ns since 0001-01-01
// 00:00:00, proleptic Gregorian) plus 2^62, the bit that marks the value as UTC.
#include "platform/WallClock.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TimeSystem {
public:
    using TimePoint = Engine::WallClock::TimePoint;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    TimeSystem() = delete;

    // The current runtime's wall clock (the machine's clock when no runtime runs).
    static TimePoint CurrentTime();
    static void SaveCurrentTime(std::string_view key);
    // From the instant saved under `key` to now, truncated toward zero; negative when the
    // saved instant lies ahead (a clock set back), 0 when nothing is saved there.
    static int GetTimeDifferenceInSeconds(std::string_view key);
    static int GetTimeDifferenceInMinutes(std::string_view key);
    static int GetTimeDifferenceInHours(std::string_view key);
    // True at most once per UTC day of the year: remembers the day under "DY".
    static bool IsNewDay();

    // The stored format and the calendar, for the clock's users and its tests.
    // Instants outside 0001-01-01 .. 9999-12-31 count as the nearest end of that range.
    static Ticks TicksOf(TimePoint instant);
    static std::string FormatStoredTime(TimePoint instant);
    // The ticks of a stored text (its two top bits dropped); none for text that is not ours.
    static std::optional<Ticks> ParseStoredTime(std::string_view text);
    // 1 to 366.
    static int DayOfYear(TimePoint instant);

private:
    static constexpr std::int64_t c_UtcMark = std::int64_t{1} << 62;

    static Ticks GetTimeDifference(std::string_view key);
    static int WholeUnits(Ticks difference, double ticksPerUnit);
};
