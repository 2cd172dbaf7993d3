#pragma once
// Posts the number of levels completed to the game's leaderboard after every level-up and
// opens the leaderboard's screen from its button. Keeps no state of its own. One per scene.
#include "platform/Component.h"

#include <cstdint>
#include <string>

namespace GPGSIds {
// The levels leaderboard's identifier at the game service.
inline constexpr const char* leaderboard_achievement_points = "CgkI8sfLevels00002";
} // namespace GPGSIds

class GoogleLeaderboards : public Engine::Component {
public:
    // Reports `score`; when the service answers, logs "Leaderboard score posting ended as: "
    // and "True" or "False". Nothing is retried: the next level-up posts a larger total.
    void WriteToLeaderboard(std::int64_t score, const std::string& leaderboard);
    void ShowLeaderboard();
};
