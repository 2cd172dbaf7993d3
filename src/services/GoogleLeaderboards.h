#pragma once
// Posts the number of levels completed to the game's leaderboard after every level-up and
// opens the leaderboard's screen from its button. Keeps no state of its own. One per scene;
// the services' builder gives it the screen.
#include "platform/Component.h"
#include "services/GPGSIds.h"
#include "services/IGoogleLeaderboards.h"

#include <cstdint>
#include <string>

class ILeaderboardScreen;

class GoogleLeaderboards : public Engine::Component, public IGoogleLeaderboards {
public:
    ILeaderboardScreen* m_Screen = nullptr; // null: the standings go to the log

    // Reports `score`; when the service answers, logs "Leaderboard score posting ended as: "
    // and "True" or "False". Nothing is retried: the next level-up posts a larger total.
    void WriteToLeaderboard(std::int64_t score, const std::string& leaderboard) override;
    // Opens the levels leaderboard's screen with the standings as they are now.
    void ShowLeaderboard();
};
