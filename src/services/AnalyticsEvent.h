#pragma once
// One custom analytics event: its name and its parameters in the order they are sent, each
// a 32-bit int or float. Built by the analytics manager, recorded by the analytics service.
#include "platform/WallClock.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct AnalyticsEvent {
    using Value = std::variant<std::int32_t, float>;

    std::string Name;
    std::vector<std::pair<std::string, Value>> Parameters;

    // "name key=value key=value ..." in the parameters' order (floats in the shortest form
    // that reads back exactly).
    std::string Describe() const;
    // One JSON object on one line, as the analytics collector keeps it:
    // {"event":"levelPassed","time":"2026-01-01T12:00:00.000Z","params":{"timePlayedInLevel":12.5,...}}
    // with the parameters in order, floats in the shortest form that reads back exactly (one
    // that is not finite as null) and names escaped.
    std::string JsonLine(Engine::WallClock::TimePoint at) const;
    // The parameter `key`, or null.
    const Value* Find(const std::string& key) const;
};
