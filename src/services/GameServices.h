#pragma once
// The game-services platform of this machine: sign-in, a local profile and local
// leaderboards. There is no online service here, so the profile (the player's name, whether
// they are signed in, whether they turned the sign-in down) is kept in
// gameservices-profile.txt beside the saved game, and each leaderboard keeps the player's
// best score in gameservices-leaderboard.txt, standing among the rivals the content
// authors. A game in memory (no data folder) keeps both for the run only.
//
// Signing in asks the player (here: the answer the profile holds, `answer = accept` or
// `decline`, which the developer operation SignInAnswer changes). A request that may prompt
// only once asks nobody after the player declined once; one that may always prompt asks
// again. Scores are taken only while signed in. The game's own managers speak only to this
// class, so an online service can replace it without touching them.
//
// Lifecycle: one per runtime (Shared() is the current runtime's), kept across scene reloads;
// Open (from the services' builder) reads the profile once, later calls are ignored.
#include "content/ServicesData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

enum class SignInStatus { Success, Canceled };
enum class SignInInteractivity { CanPromptOnce, CanPromptAlways };

struct LeaderboardRow {
    int Rank = 0;
    std::string Name;
    std::int64_t Score = 0;
    bool IsPlayer = false;
};

class GameServices {
public:
    static constexpr const char* c_ProfileFile = "gameservices-profile.txt";
    static constexpr const char* c_LeaderboardFile = "gameservices-leaderboard.txt";

    // The current runtime's (a current runtime is needed).
    static GameServices& Shared();
    static const char* Name(SignInStatus status);

    // Reads the profile and the leaderboard kept in `folder` (empty: none, in memory).
    void Open(const std::string& folder, const ServicesData& authored);

    void SignIn(SignInInteractivity interactivity, std::function<void(SignInStatus)> done);
    // Makes this the game's active social platform (what the leaderboard screen belongs to).
    void Activate() { m_Active = true; }
    bool IsActive() const { return m_Active; }
    bool IsSignedIn() const { return m_SignedIn; }
    const std::string& PlayerName() const { return m_PlayerName; }
    // The answer the player gives when asked to sign in; kept in the profile.
    bool DeclinesSignIn() const { return m_Declines; }
    void SetDeclinesSignIn(bool declines);

    // Reports `score` to `leaderboard`; `done` receives whether it was taken (not while
    // signed out, nor for an empty identifier). The best score stays.
    void ReportScore(std::int64_t score, const std::string& leaderboard, std::function<void(bool)> done);
    // The best score reported to `leaderboard`, 0 when none.
    std::int64_t BestScore(const std::string& leaderboard) const;
    // The rivals and (once it has a score) the player, best first, ranked from 1.
    std::vector<LeaderboardRow> Standings(const std::string& leaderboard) const;

private:
    void SaveProfile();
    void SaveLeaderboard();
    bool Write(const char* file, const std::string& text);

    bool m_Opened = false;
    bool m_Active = false;
    bool m_SignedIn = false;
    bool m_Declined = false; // the player turned down a prompt that may come only once
    bool m_Declines = false;
    bool m_FailureReported = false;
    std::string m_Folder;
    std::string m_PlayerName = "You";
    std::vector<ServicesData::Rival> m_Rivals;
    std::map<std::string, std::int64_t> m_Best;
};
