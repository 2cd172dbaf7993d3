/*
 * Translates keys to names and back through one table. The enum value is the index, so the names
 * must stand in the order of Key: F3 has the value 3 and c_Names[3] is "F3".
 */
#include "Key.h"

#include <array>

namespace Engine {

namespace {
constexpr std::array<std::string_view, Keys::Count> c_Names = {"Escape", "F1", "F2", "F3", "F4", "F5", "F6",
                                                               "F7",     "F8", "F9", "F10", "F11", "F12"};
}

std::string_view Keys::Name(Key key) { return c_Names[static_cast<std::size_t>(key)]; }

std::optional<Key> Keys::FromName(std::string_view name)
{
    for (std::size_t i = 0; i < c_Names.size(); ++i)
        if (c_Names[i] == name)
            return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace Engine
