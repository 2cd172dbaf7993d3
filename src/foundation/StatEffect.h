#pragma once
// One bonus to one stat: which stat it addresses, whether it adds or multiplies, and by how
// much. Each lives inside an authored record (a module, a gem module, a card, a booster, a
// skill) for as long as the game runs; its source rewrites `Value` and hands the same record
// to the ModifierManager again. An effect is known by its address: two records with equal
// fields are two effects.
#include <cstdint>

struct StatEffect {
    enum class e_StatType : std::int32_t {
        None = 0,
        DamageAll = 1,
        DamagePhysical = 2,
        DamageElemental = 3,
        CriticalStrikeChance = 4,
        CriticalStrikeDamage = 5,
        SpeedAll = 6,
        CoinYield = 7,
        GoldAll = 8,
        BasicBlockCoinYield = 9,
        CoinBlockYield = 10,
        CoinBlockChance = 11,
        GoldBlockChance = 12,
        GoldBlockYield = 13,
        BonusGoldTransfered = 14,
        TouchRadius = 15,
        TouchDamage = 16,
        IdleIncomeHours = 17,
        ManaRechargeRate = 18,
        ManaCapacity = 19,
        BallMaxCount = 20,
        LevelReward = 21,
    };

    enum class e_Cal : std::int32_t {
        Add = 0,      // Value is added to the base
        Multiply = 1, // Value is the fraction added: 0.25 means +25 %
    };

    e_StatType Stat = e_StatType::None;
    e_Cal Calculation = e_Cal::Add;
    float Value = 0.0f;
};
