/*
 * Finds the stat an effect addresses, edits that stat's list and rebuilds its value. AddEffect and
 * RemoveEffect both finish in CalculateStat, which also notifies the listeners. The list holds
 * addresses, not copies, so a record must stay alive and in place while it is listed.
 */
#include "foundation/ModifierManager.h"

#include "foundation/StatRegistry.h"

#include <algorithm>

Notification ModifierManager::OnCalculationEvent;

void ModifierManager::AddEffect(StatEffect& newEffect)
{
    Stat* stat = GetStatByType(newEffect.Stat);
    if (stat == nullptr)
        return;
    auto& effects = stat->StatEffects;
    // Compared by address: adding a listed record again picks up its changed Value without
    // applying it twice.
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
    // Starting again from BaseValue keeps repeated recalculations from compounding: base 10 with
    // an Add of 5 and a Multiply of 0.5 gives 15, then 22.5.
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
    if (modifierType == StatEffect::e_StatType::None)
        return nullptr;
    const StatRegistry* registry = StatRegistry::Current();
    return registry != nullptr ? registry->Find(modifierType) : nullptr;
}
