#pragma once
// The block supply: pools of block shapes, the kind-roll weights and the coin yields of the
// blocks. One per scene. For now it holds the supply's stats: in its enable phase it
// publishes them for the ModifierManager, at start it calculates the money-block chance.
// BasicBlockCoinYield is a calculator whose base is overwritten per shape and level.
#include "foundation/Stat.h"
#include "platform/Component.h"

namespace Vantor::Gameplay::Balls {

class BlockManager : public Engine::Component {
public:
    static Stat* CoinBlockChance;
    static Stat* CoinBlockYield;
    static Stat* BasicBlockCoinYield;

    // Authored base values.
    void SetCoinBlockChanceBase(float value) { m_CoinBlockChance.BaseValue = value; }
    void SetCoinBlockYieldBase(float value) { m_CoinBlockYield.BaseValue = value; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Stat m_CoinBlockChance;
    Stat m_CoinBlockYield;
    Stat m_BasicBlockCoinYield;
};

} // namespace Vantor::Gameplay::Balls
