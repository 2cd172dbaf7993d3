#pragma once
// What the roster's source files share: the preference keys of a kind's saved values and
// the achievement counters that the roster advances.
#include <cstddef>
#include <string>

namespace Vantor::Gameplay::Balls::RosterKeys {

// Achievement numbers reported by the roster.
inline constexpr int c_AchievementBallSummoned = 4;
inline constexpr int c_AchievementBallUnlocked = 5;
inline constexpr int c_AchievementBallUpgraded = 8;

// prefix + id + suffix: "B" + 3 + "SPWN" is "B3SPWN".
inline std::string Key(const char* prefix, std::size_t id, const char* suffix = "")
{
    return prefix + std::to_string(id) + suffix;
}

} // namespace Vantor::Gameplay::Balls::RosterKeys
