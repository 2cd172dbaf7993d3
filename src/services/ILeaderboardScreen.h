#pragma once
// The leaderboard's screen as the game services open it: the standings of one board.
// Popup_Leaderboard of the interface is the one implementation.
#include "services/GameServices.h"

#include <string>
#include <vector>

class ILeaderboardScreen {
public:
    virtual void ShowStandings(const std::string& title, const std::vector<LeaderboardRow>& rows, bool signedIn) = 0;

protected:
    ~ILeaderboardScreen() = default;
};
