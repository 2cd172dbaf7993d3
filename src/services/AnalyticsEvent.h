#pragma once
// One custom analytics event: its name and its parameters in the order they are sent, each
// a 32-bit int or float. Built by the analytics manager, recorded by the analytics service.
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
    // The parameter `key`, or null.
    const Value* Find(const std::string& key) const;
};
