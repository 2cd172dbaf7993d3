#pragma once
// The random draws of the ad offers (the kind of offer, the gem amount, the coin multiplier)
// come from a generator of their own, seeded from the run's seed: a seeded run offers the
// same every time, and an offer never changes what the rest of the play draws (the blocks,
// the perks, the drones), so the play of a seed is the same with or without the offers.
// One per runtime, kept in its service store, so it goes on across the scene reloads of a
// prestige rather than offering the same again in every run.
#include "platform/Random.h"

#include <cstdint>

class AdOfferDraws {
public:
    // Seeds the generator from the run's seed, the first time only.
    void SeedOnce(std::uint64_t runSeed);

    // A float in [a, b], both ends included; an integer in [a, b).
    float Range(float a, float b) { return m_Rng.Range(a, b); }
    int Range(int a, int b) { return m_Rng.Range(a, b); }

private:
    // Keeps the offers' sequence apart from the one the engine's generator draws for the seed.
    static constexpr std::uint64_t c_Stream = 0xad0ffe2500000000ull;

    Engine::Rng m_Rng;
    bool m_Seeded = false;
};
