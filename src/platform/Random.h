#pragma once
// The one seedable random generator of a run (xoshiro128**), so a seeded run repeats
// exactly on every machine. Rng is the generator; the static Random facade draws from the
// current runtime's generator, as the game's code expects.
#include <cstdint>

namespace Engine {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // An integer in [a, b); returns a when the range is empty.
    int Range(int a, int b);
    // A float in [a, b], both ends included.
    float Range(float a, float b);
    // A float in [0, 1], both ends included.
    float Value();
    // How a raw draw becomes a float in [0, 1]: its top 24 bits over 2^24 - 1.
    static float UnitFromBits(std::uint32_t bits) { return static_cast<float>(bits >> 8) / 16777215.0f; }

private:
    std::uint32_t m_State[4] = {};
};

class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int a, int b);
    static float Range(float a, float b);
    static float value();
};

} // namespace Engine
