#pragma once
// The simulator's closing summary: the run's frames, game and wall seconds, speed and seed,
// then the final level, when each kind of ball was unlocked (game time) and what the
// autoplayer bought. Unlocks are noted by watching the roster, whoever unlocked the kind.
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

class RunSummary {
public:
    void Begin(const Engine::Scene& scene);
    void Watch(const Engine::Scene& scene, double gameSeconds);
    // `autoplayer` is null for an idle run.
    void Print(std::FILE* out, const Engine::Scene& scene, const Engine::HeadlessBackend::Progress& run,
               std::uint64_t seed, const AutoPlayer* autoplayer) const;

private:
    struct Kind {
        std::string name;
        bool fromStart = false;
        std::optional<double> unlockedAt;
    };
    std::vector<Kind> m_Kinds;
};

} // namespace App
