#pragma once
// What the level manager calls on the leaderboard: post the total of levels completed.
// GoogleLeaderboards is the one implementation; the play field holds it through this face.
#include <cstdint>
#include <string>

class IGoogleLeaderboards {
public:
    // Reports `score` to `leaderboard` (an identifier of GPGSIds).
    virtual void WriteToLeaderboard(std::int64_t score, const std::string& leaderboard) = 0;

protected:
    ~IGoogleLeaderboards() = default;
};
