#include "economy/OfflineIncomeManager.h"

#include "foundation/ModifierManager.h"

void OfflineIncomeManager::OnEnable() { m_PublishedStats.Publish(*this); }

void OfflineIncomeManager::Start() { ModifierManager::CalculateStat(m_IdleIncomeHours); }
