#pragma once
// The runs of a simulated game, one from each scene load to the next prestige: when each
// run began and ended, the best level it reached and when, and how long it took to pass
// the previous run's best level. A prestige is noted at the first look that finds the
// reset under way, whoever confirmed it; the next run begins at the first look that finds
// the reloaded scene (no reset under way), so a run's times count from about its reload.
//
// Lifecycle: one per simulated game; Watch between frames (every decision tick) with the
// game time; the simulator's table and summary read it.
#include <optional>
#include <vector>

namespace Engine {
class Scene;
}

namespace App {

class RunHistory {
public:
    struct Run {
        double start = 0.0;               // game seconds of the simulation
        std::optional<double> prestigeAt; // the prestige that ended it
        int startLevel = 0;
        int bestLevel = 0;
        double bestLevelAt = 0.0;              // game seconds into the run
        std::optional<double> passedPrevious; // game seconds into the run, above the previous best
    };

    // The level and the reset flag of the scene at `gameSeconds`.
    void Watch(const Engine::Scene& scene, double gameSeconds);
    // The same from the values read (what Watch does with the scene).
    void Note(double gameSeconds, int level, bool resetUnderWay);

    const std::vector<Run>& runs() const { return m_Runs; }
    int prestiges() const { return m_Prestiges; }
    // True from the look that saw a reset under way to the one that sees the new run.
    bool resetting() const { return m_Resetting; }

private:
    std::vector<Run> m_Runs;
    int m_Prestiges = 0;
    bool m_Resetting = false;
};

} // namespace App
