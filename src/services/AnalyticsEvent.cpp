/*
 * Turns an event into text in two forms, Describe's plain line and JsonLine's JSON object, and
 * looks parameters up by name. JsonLine puts its line together from Quoted for names and time,
 * Number for values and Utc for the moment. Numbers go through std::to_chars, which ignores the
 * locale, so a decimal point cannot turn into a comma and break the JSON.
 */
#include "services/AnalyticsEvent.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {
// `text` as a JSON string, quotes included.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative; without the cast it would
        // pass the test below 0x20 and be escaped as a control character.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string Number(const AnalyticsEvent::Value& value)
{
    char buffer[32];
    std::to_chars_result end{};
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        end = std::to_chars(buffer, buffer + sizeof buffer, *i);
    } else {
        const float f = std::get<float>(value);
        // to_chars would write "inf" or "nan" here, which JSON does not allow.
        if (!std::isfinite(f))
            return "null";
        end = std::to_chars(buffer, buffer + sizeof buffer, f);
    }
    return std::string(buffer, end.ptr);
}

// "2026-01-01T12:00:00.000Z"
std::string Utc(Engine::WallClock::TimePoint at)
{
    using namespace std::chrono;
    // floor rounds toward the earlier day, so the time of day stays positive even for moments
    // before 1970.
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(at - day)};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buffer;
}
} // namespace

std::string AnalyticsEvent::Describe() const
{
    std::string text = Name;
    for (const auto& [key, value] : Parameters) {
        text += ' ';
        text += key;
        text += '=';
        char buffer[32];
        std::to_chars_result end{};
        if (const auto* i = std::get_if<std::int32_t>(&value))
            end = std::to_chars(buffer, buffer + sizeof buffer, *i);
        else
            end = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
        text.append(buffer, end.ptr);
    }
    return text;
}

std::string AnalyticsEvent::JsonLine(Engine::WallClock::TimePoint at) const
{
    std::string line = "{\"event\":" + Quoted(Name) + ",\"time\":" + Quoted(Utc(at)) + ",\"params\":{";
    // Puts commas between parameters only; an event without any gives "params":{}.
    bool first = true;
    for (const auto& [key, value] : Parameters) {
        if (!first)
            line += ',';
        first = false;
        line += Quoted(key) + ':' + Number(value);
    }
    return line + "}}";
}

const AnalyticsEvent::Value* AnalyticsEvent::Find(const std::string& key) const
{
    // With a repeated key the first one wins. The pointer leads into Parameters and is good only
    // until that vector changes or the event goes.
    for (const auto& [name, value] : Parameters)
        if (name == key)
            return &value;
    return nullptr;
}
