#pragma once
// The identifiers of the game's entries at the game service.
namespace GPGSIds {
// The levels leaderboard's identifier at the game service.
inline constexpr const char* leaderboard_achievement_points = "CgkI8sfLevels00002";
} // namespace GPGSIds
