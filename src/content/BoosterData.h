#pragma once
// One timed booster as authored in content/economy.toml: the bonus it applies while it runs,
// the number of its saved key, the texts of its information popup and the minutes one
// activation adds. Read once at start; each booster of the scene keeps its own copy of the
// record, whose effect it hands to the modifier manager.
#include "foundation/StatEffect.h"

#include <cstdint>
#include <string>

struct BoosterData {
    enum class BoosterType : std::int32_t { CoinIncome = 0 };

    ::StatEffect StatEffect;          // applied while the booster runs
    int ID = 0;                       // suffix of "BD"
    std::string Name;
    std::string Description;
    float EffectValue = 0.0f;         // shown in the popup as a percentage (0.5 shows 50)
    float BaseDurationMinutes = 30.0f; // added by one activation
    BoosterType boosterType = BoosterType::CoinIncome;
};
