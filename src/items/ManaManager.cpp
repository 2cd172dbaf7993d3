#include "items/ManaManager.h"

#include "foundation/ModifierManager.h"

Stat* ManaManager::ManaPool = nullptr;
Stat* ManaManager::ManaRechargeRate = nullptr;

void ManaManager::OnEnable()
{
    ManaPool = &m_ManaPool;
    ManaRechargeRate = &m_ManaRechargeRate;
}

void ManaManager::Start()
{
    ModifierManager::CalculateStat(m_ManaPool);
    ModifierManager::CalculateStat(m_ManaRechargeRate);
}

// The stats die with this object: an effect added between two scenes finds no stat and
// changes nothing, instead of writing into freed memory.
void ManaManager::OnDestroy()
{
    Stat::Withdraw(ManaPool, m_ManaPool);
    Stat::Withdraw(ManaRechargeRate, m_ManaRechargeRate);
}
