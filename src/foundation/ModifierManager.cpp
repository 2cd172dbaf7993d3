#include "foundation/ModifierManager.h"

#include "economy/OfflineIncomeManager.h"
#include "economy/ResourceManager.h"
#include "items/ManaManager.h"
#include "playfield/BlockManager.h"
#include "playfield/TouchDamage.h"
#include "roster/BallManager.h"

#include <algorithm>

using Vantor::Gameplay::Balls::BallManager;
using Vantor::Gameplay::Balls::BlockManager;

Notification ModifierManager::OnCalculationEvent;

void ModifierManager::AddEffect(StatEffect& newEffect)
{
    Stat* stat = GetStatByType(newEffect.Stat);
    if (stat == nullptr)
        return;
    auto& effects = stat->StatEffects;
    if (std::find(effects.begin(), effects.end(), &newEffect) == effects.end())
        effects.push_back(&newEffect);
    CalculateStat(*stat);
}

void ModifierManager::RemoveEffect(StatEffect& newEffect)
{
    Stat* stat = GetStatByType(newEffect.Stat);
    if (stat == nullptr)
        return;
    std::erase(stat->StatEffects, &newEffect);
    CalculateStat(*stat);
}

void ModifierManager::CalculateStat(Stat& stat)
{
    // Every Add before every Multiply; the order within a kind does not change the result.
    std::sort(stat.StatEffects.begin(), stat.StatEffects.end(),
              [](const StatEffect* a, const StatEffect* b) { return a->Calculation < b->Calculation; });
    stat.CalculatedValue = stat.BaseValue;
    for (const StatEffect* effect : stat.StatEffects)
        stat.CalculatedValue = Calculation(stat.CalculatedValue, *effect);
    if (OnCalculationEvent.HasSubscribers())
        OnCalculationEvent.Invoke();
}

float ModifierManager::Calculation(float baseValue, const StatEffect& effect)
{
    switch (effect.Calculation) {
    case StatEffect::e_Cal::Add:
        return baseValue + effect.Value;
    case StatEffect::e_Cal::Multiply:
        return (effect.Value + 1.0f) * baseValue;
    }
    return baseValue;
}

Stat* ModifierManager::GetStatByType(StatEffect::e_StatType modifierType)
{
    using T = StatEffect::e_StatType;
    switch (modifierType) {
    case T::DamageAll: return BallManager::Damage;
    case T::DamagePhysical: return BallManager::PhysicalDamage;
    case T::DamageElemental: return BallManager::ElementalDamage;
    case T::CriticalStrikeChance: return BallManager::CriticalStrikeChance;
    case T::CriticalStrikeDamage: return BallManager::CriticalStrikeDamage;
    case T::SpeedAll: return BallManager::Speed;
    case T::CoinYield: return ResourceManager::CoinYield;
    case T::GoldAll: return ResourceManager::GoldYield;
    case T::BasicBlockCoinYield: return BlockManager::BasicBlockCoinYield;
    case T::CoinBlockYield: return BlockManager::CoinBlockYield;
    case T::CoinBlockChance: return BlockManager::CoinBlockChance;
    case T::BonusGoldTransfered: return ResourceManager::GoldTransferYield;
    case T::TouchRadius: return TouchDamage::TouchRadius;
    case T::TouchDamage: return TouchDamage::TouchDamageValue;
    case T::IdleIncomeHours: return OfflineIncomeManager::IdleIncomeHours;
    case T::ManaRechargeRate: return ManaManager::ManaRechargeRate;
    case T::ManaCapacity: return ManaManager::ManaPool;
    case T::BallMaxCount: return BallManager::MaxBalls;
    case T::None:
    case T::GoldBlockChance:
    case T::GoldBlockYield:
    case T::LevelReward:
        return nullptr;
    }
    return nullptr;
}
