#include "services/GoogleLeaderboards.h"

#include "platform/Log.h"
#include "services/GameServices.h"

void GoogleLeaderboards::WriteToLeaderboard(std::int64_t score, const std::string& leaderboard)
{
    GameServices::Shared().ReportScore(score, leaderboard, [](bool taken) {
        Engine::Debug::Log(std::string("Leaderboard score posting ended as: ") + (taken ? "True" : "False"));
    });
}

void GoogleLeaderboards::ShowLeaderboard() { GameServices::Shared().ShowLeaderboard(GPGSIds::leaderboard_achievement_points); }
