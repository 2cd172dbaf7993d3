#include "playfield/BlockManager.h"

#include "foundation/ModifierManager.h"

namespace Vantor::Gameplay::Balls {

Stat* BlockManager::CoinBlockChance = nullptr;
Stat* BlockManager::CoinBlockYield = nullptr;
Stat* BlockManager::BasicBlockCoinYield = nullptr;

void BlockManager::OnEnable()
{
    CoinBlockChance = &m_CoinBlockChance;
    CoinBlockYield = &m_CoinBlockYield;
    BasicBlockCoinYield = &m_BasicBlockCoinYield;
    // AssignRollTableWeights subscribes to ModifierManager::OnCalculationEvent here (and leaves in OnDisable).
}

void BlockManager::Start() { ModifierManager::CalculateStat(m_CoinBlockChance); }

// The stats die with this object: an effect added between two scenes finds no stat and
// changes nothing, instead of writing into freed memory.
void BlockManager::OnDestroy()
{
    Stat::Withdraw(CoinBlockChance, m_CoinBlockChance);
    Stat::Withdraw(CoinBlockYield, m_CoinBlockYield);
    Stat::Withdraw(BasicBlockCoinYield, m_BasicBlockCoinYield);
}

} // namespace Vantor::Gameplay::Balls
