#include "services/AnalyticsEvent.h"

#include <charconv>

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

const AnalyticsEvent::Value* AnalyticsEvent::Find(const std::string& key) const
{
    for (const auto& [name, value] : Parameters)
        if (name == key)
            return &value;
    return nullptr;
}
