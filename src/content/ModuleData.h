#pragma once
// The upgrade modules as authored in content/modules.toml: the coin modules of the ten
// tiers (each raising one stat by a step per level, up to a maximum, at a price that grows
// with the level and is scaled by the tier), the upgrades a run must buy before each tier
// opens, and the gem modules that survive a prestige. Read once at start and shared
// read-only by the module manager and every module slot.
#include "foundation/StatEffect.h"

#include <array>
#include <string>
#include <vector>

class ContentReader;

// One coin module. Its effect's Value is overwritten by the module (step × level).
struct ModuleData {
    ::StatEffect StatEffect;
    int ID = 0;                 // index in ModuleManager.CoinModuleLevel; unique over all coin modules
    std::string Name;           // the module's title
    std::string Description;    // start of the description text
    float BaseEffectValue = 0;  // per level (a fraction for Multiply: 0.05 is +5 % a level)
    int MaxLVL = 1;
    float BaseCost = 0;         // price of the first level before the tier's multiplier
    std::string Sprite;         // the module's picture (a generated icon's name)
};

// A gem module: the same fields, its id indexing ModuleManager.GemModuleLevel and its price
// in gems.
struct ModulePremiumData : ModuleData {};

// The ten tiers of coin modules with their price multipliers and unlock requirements.
struct ModuleOrderData {
    static constexpr int c_TierCount = 10;
    static constexpr int c_ModulesPerTier = 4;

    // TierIData ... TierXData: the modules of tiers 0 to 9 (the first four of each are used).
    std::array<std::vector<ModuleData>, c_TierCount> Tiers;
    std::array<float, c_TierCount> CostTiers{};             // price multiplier by tier
    std::array<int, c_TierCount> TierUpgradeRequirements{}; // run upgrades before the tier opens
};

// The gem modules in slot order.
struct ModulePremiumOrderData {
    std::vector<::ModulePremiumData> ModulePremiumData;
};

// Everything modules.toml holds: the two orders and the module manager's authored values.
struct ModulesData {
    ::ModuleOrderData ModuleOrderData;
    ::ModulePremiumOrderData ModulePremiumOrderData;
    float ModuleCostModifier = 0.15f;        // growth of coin module prices per level
    float ModulePremiumCostModifier = 0.25f; // growth of gem module prices per level
    int CoinModuleUpgradesCount = 0;         // a run's starting upgrade count ("CMUC" missing)
    float LowestCoinModulePrice = 1e18f;     // the badge's starting lowest price

    static ModulesData Read(ContentReader& reader);
};
