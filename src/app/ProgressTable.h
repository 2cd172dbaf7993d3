#pragma once
// The simulator's table of the run, one row a simulated minute: game time, level, coins,
// balls in play, kinds unlocked, the gold storage (the prestige gold banked this run), the
// prestiges so far, the gold owned, the coin module levels bought this run, the gem module
// levels owned, the cards owned and equipped, the skills fired and the perks picked so far, the
// coins earned over the minute, the gems held, the tutorial's phase ("done" once completed, -1
// in the CSV), the achievement levels and daily rewards claimed so far, the game seconds a
// booster ran so far and the offers of the time away taken so far (and, in the CSV, their
// coins). Rows go to the terminal as aligned
// columns and, when asked, to a CSV file: a header row and one row of plain numbers a
// minute (time in game seconds).
//
// Lifecycle: one per run; OpenCsv before the run (a path that cannot be written, or whose
// header row does not reach the file, is the caller's error to report), Begin with the
// state at the start (the coins earned until then), PrintHeader, Add every minute, CloseCsv
// at the end. Every row is written through to the file; the first
// row that fails is remembered and CloseCsv reports it.
#include <cstdio>
#include <string>

namespace Engine {
class Scene;
}

namespace App {

class ProgressTable {
public:
    struct Row {
        double seconds = 0.0;
        int level = 0;
        float coins = 0.0f;
        int balls = 0;
        int kinds = 0;
        float goldStorage = 0.0f;
        int prestiges = 0;        // filled by the caller, who watches the runs
        float gold = 0.0f;
        int coinModules = 0;      // levels of all coin modules: bought this run
        int gemModules = 0;       // levels of all gem modules: bought over all runs
        int cardsOwned = 0;       // cards with a level
        int cardsEquipped = 0;    // cards in a slot
        int skillsFired = 0;      // filled by the caller, who plays: over all runs
        int perksPicked = 0;      // the levels of all perks: picked over all runs
        double coinsEarned = 0.0; // over all runs ("MT"): the minute's coins are the difference
        float gems = 0.0f;
        int tutorialPhase = -1;        // the current phase, -1 once the tutorial is completed
        int achievementsClaimed = 0;   // filled by the caller, who plays: over all runs
        int dailyRewardsClaimed = 0;   // filled by the caller, who plays
        double boosterSeconds = 0.0;   // filled by the caller, who watches the boosters
        int offlineIncomeTaken = 0;    // filled by the caller, who plays: offers of the time away
        double offlineCoins = 0.0;     // the coins they paid
        int dronesShot = 0;            // filled by the caller, who plays: over all runs
        int adOffersTaken = 0;         // filled by the caller, who plays: videos asked for
    };

    static constexpr const char* c_CsvHeader = "time_s,level,coins,balls_in_play,kinds_unlocked,gold_storage,"
                                               "prestiges,gold,coin_modules,gem_modules,cards_owned,cards_equipped,"
                                               "skills_fired,perks_picked,coins_per_min,gems,tutorial_phase,"
                                               "achievements_claimed,daily_rewards,booster_s,offline_taken,"
                                               "offline_coins,drones_shot,ad_offers_taken";

    ProgressTable() = default;
    ProgressTable(const ProgressTable&) = delete;
    ProgressTable& operator=(const ProgressTable&) = delete;
    ~ProgressTable();

    // The state of the running game, as a row at `seconds`.
    static Row Read(const Engine::Scene& scene, double seconds);

    // Creates or truncates the file and writes the header through to it; false with
    // *error naming the path and the reason.
    bool OpenCsv(const std::string& path, std::string* error);
    // The state the first row's coins per minute count from.
    void Begin(const Row& start);
    void PrintHeader(std::FILE* out) const;
    void Add(const Row& row, std::FILE* out);
    // Closes the CSV file; false with *error naming the reason when a row or the close
    // failed.
    bool CloseCsv(std::string* error);

private:
    // Writes a line to the CSV file and through to it; false remembers why.
    bool WriteCsv(const char* line);

    // The coins earned a minute between the last row (or Begin) and `row`.
    double CoinsPerMinute(const Row& row) const;

    double m_LastSeconds = 0.0;
    double m_LastCoinsEarned = 0.0;
    std::FILE* m_Csv = nullptr;
    std::string m_CsvPath;
    int m_CsvError = 0; // errno of the first failed write, 0 while all went through
};

} // namespace App
