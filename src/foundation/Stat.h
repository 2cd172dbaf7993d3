#pragma once
// A tunable number that bonuses can change: a base value, the effects applied to it and the
// value after them. Owned by a manager as a plain field for as long as the scene lives;
// only ModifierManager::CalculateStat writes CalculatedValue. A manager publishes its stats
// in the StatRegistry (through a StatPublication) so the ModifierManager can find them by
// type.
#include "foundation/StatEffect.h"

#include <vector>

struct Stat {
    float BaseValue = 0.0f;
    float CalculatedValue = 0.0f;
    // Held by address: the records belong to the content, which outlives every scene.
    std::vector<StatEffect*> StatEffects;
};
