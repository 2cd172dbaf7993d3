#include "services/GameServices.h"

#include "platform/Log.h"
#include "platform/Runtime.h"

#include <algorithm>

GameServices& GameServices::Shared()
{
    return Engine::Runtime::Require("the game services").services().Get<GameServices>();
}

void GameServices::SignIn(std::function<void(bool)> done)
{
    m_SignedIn = true;
    if (done)
        done(true);
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboard, std::function<void(bool)> done)
{
    const bool taken = !leaderboard.empty();
    if (taken) {
        auto [entry, inserted] = m_Best.emplace(leaderboard, score);
        if (!inserted)
            entry->second = std::max(entry->second, score);
    }
    if (done)
        done(taken);
}

void GameServices::ShowLeaderboard(const std::string& leaderboard) const
{
    Engine::Debug::Log("leaderboard " + leaderboard + ": best " + std::to_string(BestScore(leaderboard)));
}

std::int64_t GameServices::BestScore(const std::string& leaderboard) const
{
    const auto found = m_Best.find(leaderboard);
    return found == m_Best.end() ? 0 : found->second;
}
