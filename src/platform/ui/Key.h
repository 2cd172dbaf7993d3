#pragma once
// The keys of a keyboard that the game and the window listen to: Escape and the function
// keys. A key has a name ("F1", "Escape") that scripts use to press it.
#include <optional>
#include <string_view>

namespace Engine {

enum class Key { Escape, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

class Keys {
public:
    static constexpr int Count = 13;
    static std::string_view Name(Key key);
    // The key of that name (as Name writes it, case sensitive), or none.
    static std::optional<Key> FromName(std::string_view name);
};

} // namespace Engine
