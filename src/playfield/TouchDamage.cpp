#include "playfield/TouchDamage.h"

#include "foundation/ModifierManager.h"

Stat* TouchDamage::TouchDamageValue = nullptr;
Stat* TouchDamage::TouchRadius = nullptr;

void TouchDamage::OnEnable()
{
    TouchDamageValue = &m_TouchDamage;
    TouchRadius = &m_TouchRadius;
}

void TouchDamage::Start()
{
    ModifierManager::CalculateStat(m_TouchDamage);
    ModifierManager::CalculateStat(m_TouchRadius);
}

// The stats die with this object: an effect added between two scenes finds no stat and
// changes nothing, instead of writing into freed memory.
void TouchDamage::OnDestroy()
{
    Stat::Withdraw(TouchDamageValue, m_TouchDamage);
    Stat::Withdraw(TouchRadius, m_TouchRadius);
}
