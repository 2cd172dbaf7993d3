#pragma once
// The simulator's closing summary: the run's frames, game and wall seconds, speed and seed,
// then the final level, the cards owned and equipped at the end, when each kind of ball was first unlocked (game time), the runs
// between prestiges (when each prestige happened, the best level of each run and how long
// each run took to pass the previous one's best) and what the autoplayer bought, how often it
// tapped, the skills it fired, the perks it picked, the achievements and daily rewards it
// claimed and their gems; when the tutorial was completed and how long a booster ran. Unlocks,
// the tutorial's completion and the boosters' time are noted by watching the scene, whoever
// caused them.
//
// Lifecycle: one per run; Begin once the scene is built (the kinds unlocked then count as
// there from the start), Watch between frames, Print at the end.
#include "platform/HeadlessBackend.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace App {

class AutoPlayer;
class RunHistory;

class RunSummary {
public:
    void Begin(const Engine::Scene& scene);
    void Watch(const Engine::Scene& scene, double gameSeconds);
    // Game seconds so far during which at least one booster ran.
    double boosterSeconds() const { return m_BoosterSeconds; }
    // `autoplayer` is null for an idle run.
    void Print(std::FILE* out, const Engine::Scene& scene, const Engine::HeadlessBackend::Progress& run,
               std::uint64_t seed, const RunHistory& history, const AutoPlayer* autoplayer) const;

private:
    static void PrintRuns(std::FILE* out, const RunHistory& history, double endSeconds);

    struct Kind {
        std::string name;
        bool fromStart = false;
        std::optional<double> unlockedAt;
    };
    static void PrintTutorial(std::FILE* out, bool fromStart, std::optional<double> completedAt, const Engine::Scene& scene);

    std::vector<Kind> m_Kinds;
    bool m_TutorialDoneAtStart = false;
    std::optional<double> m_TutorialCompletedAt;
    double m_BoosterSeconds = 0.0;
    double m_LastWatch = 0.0;
};

} // namespace App
