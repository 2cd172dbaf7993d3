#pragma once
// The currencies: coins, gold, gold storage, gems and prestige fragments. One per scene. For
// now it holds the yield stats, published in its enable phase for the ModifierManager. All
// three are calculators: each coin or gold amount overwrites the base and is recalculated.
#include "foundation/Stat.h"
#include "platform/Component.h"

class ResourceManager : public Engine::Component {
public:
    static Stat* CoinYield;
    static Stat* GoldYield;
    static Stat* GoldTransferYield;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Stat m_CoinYield;
    Stat m_GoldYield;
    Stat m_GoldTransferYield;
};
