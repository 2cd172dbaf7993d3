#pragma once
// Applies and withdraws stat effects. Static, no instances: an effect's source (a module,
// a card, a booster, a skill) hands its record over, the manager finds the one stat that the
// effect's type addresses in the current runtime's StatRegistry, keeps the record in that
// stat's list and recalculates it. Every recalculation raises OnCalculationEvent once,
// synchronously, so its listeners (ball screen, block-roll weights) see the new value.
#include "foundation/Notification.h"
#include "foundation/Stat.h"
#include "foundation/StatEffect.h"

class ModifierManager {
public:
    ModifierManager() = delete;

    static Notification OnCalculationEvent;

    // Applies the effect, or re-applies it after its Value changed.
    static void AddEffect(StatEffect& newEffect);
    // Withdraws the effect; the stat is recalculated even when it was not listed.
    static void RemoveEffect(StatEffect& newEffect);
    // (BaseValue + every Add) x every (1 + Multiply); then raises OnCalculationEvent.
    static void CalculateStat(Stat& stat);
    // The stat that an effect of this type would change now, or null: for the read-outs of
    // development builds, which change nothing.
    static const Stat* PublishedStat(StatEffect::e_StatType type) { return GetStatByType(type); }

private:
    static float Calculation(float baseValue, const StatEffect& effect);
    // The stat published for this type at the moment of the call, or null: None and the gold
    // block types address nothing (no owner publishes under them, and None
    // is never looked up), and neither does any type between two scenes, when no owner is
    // alive, nor while no runtime exists.
    static Stat* GetStatByType(StatEffect::e_StatType modifierType);
};
