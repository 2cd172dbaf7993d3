/*
 * Passes scores on to the shared GameServices and shows its standings, on m_Screen if there is one
 * and otherwise as a log line.
 */
#include "services/GoogleLeaderboards.h"

#include "platform/Log.h"
#include "services/GameServices.h"
#include "services/ILeaderboardScreen.h"

void GoogleLeaderboards::WriteToLeaderboard(std::int64_t score, const std::string& leaderboard)
{
    // Captures nothing, so it does not depend on this object.
    GameServices::Shared().ReportScore(score, leaderboard, [](bool taken) {
        Engine::Debug::Log(std::string("Leaderboard score posting ended as: ") + (taken ? "True" : "False"));
    });
}

void GoogleLeaderboards::ShowLeaderboard()
{
    const GameServices& services = GameServices::Shared();
    // The identifier is fixed here, so scores written to another leaderboard do not appear.
    const std::vector<LeaderboardRow> rows = services.Standings(GPGSIds::leaderboard_achievement_points);
    if (m_Screen != nullptr) {
        m_Screen->ShowStandings("Levels", rows, services.IsSignedIn());
        return;
    }
    // Gives a line such as "leaderboard Levels: 1. You 12".
    std::string line = "leaderboard Levels:";
    for (const LeaderboardRow& row : rows)
        line += " " + std::to_string(row.Rank) + ". " + row.Name + " " + std::to_string(row.Score);
    Engine::Debug::Log(line);
}
