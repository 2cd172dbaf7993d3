#pragma once
// Reads the moment at which `--clock-start` sets the game's clock: an ISO 8601 date and time
// with its zone, such as 2026-03-01T09:30:00Z or 2026-03-01T10:30:00+01:00, or a date alone
// for its midnight in UTC (2026-03-01). Seconds and their fraction (up to microseconds) may
// be left out; a time without a zone is refused, since it could be anyone's. Only moments
// from 1970-01-01T00:00:00Z to 9999-12-31T23:59:59Z are accepted.
#include "platform/WallClock.h"

#include <string>
#include <string_view>

namespace App {

class UtcTime {
public:
    // False with *problem (what is wrong with the word) when it names no such moment.
    static bool Read(std::string_view word, Engine::WallClock::TimePoint* at, std::string* problem);
    // The moment in the form Read reads, in UTC, with as many decimals of the seconds as it
    // has ("2026-03-01T09:30:00Z", "2026-03-01T09:30:00.99996Z").
    static std::string Write(Engine::WallClock::TimePoint at);
};

} // namespace App
