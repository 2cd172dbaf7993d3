#include "economy/ResourceManager.h"

Stat* ResourceManager::CoinYield = nullptr;
Stat* ResourceManager::GoldYield = nullptr;
Stat* ResourceManager::GoldTransferYield = nullptr;

void ResourceManager::OnEnable()
{
    CoinYield = &m_CoinYield;
    GoldYield = &m_GoldYield;
    GoldTransferYield = &m_GoldTransferYield;
}

// The stats die with this object: an effect added between two scenes finds no stat and
// changes nothing, instead of writing into freed memory.
void ResourceManager::OnDestroy()
{
    Stat::Withdraw(CoinYield, m_CoinYield);
    Stat::Withdraw(GoldYield, m_GoldYield);
    Stat::Withdraw(GoldTransferYield, m_GoldTransferYield);
}
