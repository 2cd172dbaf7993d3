#pragma once
// The game-services layer of this platform: sign-in and leaderboards kept on this machine.
// There is no online service here, so sign-in always succeeds at once and a leaderboard
// keeps the best score reported to it for the rest of the run; the leaderboard screen
// is a log line with the standings. The game's own managers speak only to this class, so an
// online service can replace it without touching them.
//
// Lifecycle: one per runtime (Shared() is the current runtime's), kept across scene reloads.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class GameServices {
public:
    // The current runtime's (a current runtime is needed).
    static GameServices& Shared();

    void SignIn(std::function<void(bool)> done);
    bool IsSignedIn() const { return m_SignedIn; }
    // Reports `score` to `leaderboard`; `done` receives whether it was taken.
    void ReportScore(std::int64_t score, const std::string& leaderboard, std::function<void(bool)> done);
    void ShowLeaderboard(const std::string& leaderboard) const;
    // The best score reported to `leaderboard`, 0 when none.
    std::int64_t BestScore(const std::string& leaderboard) const;

private:
    bool m_SignedIn = false;
    std::map<std::string, std::int64_t> m_Best;
};
