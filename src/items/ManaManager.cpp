#include "items/ManaManager.h"

#include "foundation/ModifierManager.h"

void ManaManager::OnEnable() { m_PublishedStats.Publish(*this); }

void ManaManager::Start()
{
    ModifierManager::CalculateStat(m_ManaPool);
    ModifierManager::CalculateStat(m_ManaRechargeRate);
}
