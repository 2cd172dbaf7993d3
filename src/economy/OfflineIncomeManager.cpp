#include "economy/OfflineIncomeManager.h"

#include "foundation/ModifierManager.h"

Stat* OfflineIncomeManager::IdleIncomeHours = nullptr;

void OfflineIncomeManager::OnEnable() { IdleIncomeHours = &m_IdleIncomeHours; }

void OfflineIncomeManager::Start() { ModifierManager::CalculateStat(m_IdleIncomeHours); }

// The stat dies with this object: an effect added between two scenes finds no stat and
// changes nothing, instead of writing into freed memory.
void OfflineIncomeManager::OnDestroy() { Stat::Withdraw(IdleIncomeHours, m_IdleIncomeHours); }
