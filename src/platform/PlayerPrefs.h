#pragma once
// The game-facing face of the preference store: static calls that reach the current
// runtime's store. Without a running runtime the sets do nothing and the gets return the
// default, so game code needs no checks of its own. Values written here reach the file at
// the end of the frame.
//
// A saved float that is NaN or infinite (a damaged or hand-edited save) reads as the
// default, with one log line, so that it cannot spread through the game's sums: no balance,
// price or counter of the game is meant to be anything but a finite number.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace Engine
