#pragma once
// How the local ad network behaves, chosen for a run (the command line's --ads): Watch is
// what a player gets, a video the player watches to its end or skips; the others are for
// development builds and scripts: Complete (every video plays to its end), FailLoad (no ad
// ever loads), Skip (every video is skipped after a moment) and Random (loads and shows
// fail and videos are skipped now and then, drawn from the network's own generator seeded
// with `seed`, never from the game's, so a seeded game plays the same whatever the ads do).
//
// One per runtime (Current()), read by the network when the scene builds it; a run sets it
// before it loads the scene.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct AdBehaviour {
    enum class Mode { Watch, Complete, FailLoad, Skip, Random };

    Mode mode = Mode::Watch;
    std::uint64_t seed = 1; // Random only

    // "watch", "complete", "fail-load", "skip", "random" (seeded with `runSeed`) or
    // "random:SEED"; nothing for any other word.
    static std::optional<AdBehaviour> Parse(std::string_view word, std::uint64_t runSeed);
    // The words Parse takes, for the usage.
    static const char* Words() { return "watch, complete, fail-load, skip, random or random:SEED"; }
    std::string Describe() const;

    // The current runtime's (Watch until a run sets it).
    static AdBehaviour& Current();
};

} // namespace Engine
