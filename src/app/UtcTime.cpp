/*
 * Converts between text and a moment on the clock. Reading moves one index through the word, left
 * to right: date, time, fraction, then zone. Digits and Take advance that index only when they
 * match, so a failed try costs nothing. The caller's moment is written only after the last check
 * has passed, and a refusal sets *problem instead.
 */
#include "app/UtcTime.h"

#include <cctype>
#include <chrono>
#include <cstdio>

namespace App {

namespace {
using namespace std::chrono;

// Reads `count` digits at *at into *value and moves past them.
bool Digits(std::string_view text, std::size_t* at, std::size_t count, int* value)
{
    // Checked before the loop, so text[*at + i] stays inside the text. On failure *at and *value
    // keep what they had.
    if (*at + count > text.size())
        return false;
    int v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[*at + i];
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        v = v * 10 + (c - '0');
    }
    *value = v;
    *at += count;
    return true;
}

// Steps over c if it comes next. A false answer moves nothing, which lets Read probe for optional
// parts such as the seconds.
bool Take(std::string_view text, std::size_t* at, char c)
{
    if (*at < text.size() && text[*at] == c) {
        ++*at;
        return true;
    }
    return false;
}

const char* c_Form = "expected a date and time such as 2026-03-01T09:30:00Z (UTC) or 2026-03-01T10:30:00+01:00";
} // namespace

bool UtcTime::Read(std::string_view word, Engine::WallClock::TimePoint* at, std::string* problem)
{
    std::size_t i = 0;
    int y = 0, mo = 0, d = 0;
    if (!Digits(word, &i, 4, &y) || !Take(word, &i, '-') || !Digits(word, &i, 2, &mo) || !Take(word, &i, '-') ||
        !Digits(word, &i, 2, &d)) {
        *problem = c_Form;
        return false;
    }
    // Two digits also allow month 13 or April 31. ok() knows month lengths and leap years:
    // 2026-02-29 is refused, 2028-02-29 passes.
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) {
        *problem = "there is no such day in the calendar";
        return false;
    }
    int h = 0, mi = 0, s = 0;
    long long micros = 0;
    int offset = 0; // minutes east of UTC
    // A word that ends after the day skips this block, so time and offset stay 0: midnight UTC.
    if (i < word.size()) {
        if (!Take(word, &i, 'T') || !Digits(word, &i, 2, &h) || !Take(word, &i, ':') || !Digits(word, &i, 2, &mi)) {
            *problem = c_Form;
            return false;
        }
        if (Take(word, &i, ':')) {
            if (!Digits(word, &i, 2, &s)) {
                *problem = c_Form;
                return false;
            }
            if (Take(word, &i, '.')) {
                // The first decimal is worth 100000 microseconds and each further one a tenth of
                // the one before: .25 gives 2 * 100000 + 5 * 10000 = 250000.
                long long scale = 100000;
                std::size_t digits = 0;
                while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) {
                    if (++digits > 6) {
                        *problem = "the seconds may have at most 6 decimals (microseconds)";
                        return false;
                    }
                    micros += (word[i++] - '0') * scale;
                    scale /= 10;
                }
                if (digits == 0) {
                    *problem = c_Form;
                    return false;
                }
            }
        }
        if (h > 23 || mi > 59 || s > 59) {
            *problem = "there is no such time of day (hours 00 to 23, minutes and seconds 00 to 59)";
            return false;
        }
        // Has to come before word[i] is read for the sign below, which needs a character to be
        // left.
        if (i == word.size()) {
            *problem = "the time needs its zone: Z for UTC, or an offset such as +01:00";
            return false;
        }
        if (!Take(word, &i, 'Z')) {
            const char sign = word[i];
            int oh = 0, om = 0;
            ++i;
            if ((sign != '+' && sign != '-') || !Digits(word, &i, 2, &oh) || !Take(word, &i, ':') ||
                !Digits(word, &i, 2, &om) || oh > 23 || om > 59) {
                *problem = c_Form;
                return false;
            }
            offset = (sign == '+' ? 1 : -1) * (oh * 60 + om);
        }
        if (i != word.size()) {
            *problem = c_Form;
            return false;
        }
    }
    // The offset counts east of UTC, so it is subtracted: 10:30+01:00 becomes 09:30 UTC.
    const auto moment = sys_days(date) + hours(h) + minutes(mi) - minutes(offset) + seconds(s) + microseconds(micros);
    const auto first = sys_days(year{1970} / January / 1);
    const auto last = sys_days(year{9999} / December / 31) + hours(23) + minutes(59) + seconds(59);
    // The limits hold for the UTC moment, not the date as written: 1970-01-01T00:30+01:00 falls in
    // 1969 and is refused.
    if (moment < first || moment > last) {
        *problem = "the clock runs from 1970-01-01T00:00:00Z to 9999-12-31T23:59:59Z";
        return false;
    }
    *at = time_point_cast<microseconds>(moment);
    return true;
}

std::string UtcTime::Write(Engine::WallClock::TimePoint at)
{
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%06lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<long long>(time.subseconds().count()));
    std::string written = text;
    // The point stops this loop, so zeros of the whole seconds survive: "00.000000" shrinks to
    // "00." and then "00", while "00.999960" becomes "00.99996".
    while (written.back() == '0')
        written.pop_back();
    if (written.back() == '.')
        written.pop_back();
    return written + "Z";
}

} // namespace App
