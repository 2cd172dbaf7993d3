#pragma once
// The mana pool that active skills spend. One per scene. For now it holds the pool's
// capacity and recharge rate: published in the enable phase for the ModifierManager and
// calculated at start.
#include "foundation/PublishedStat.h"
#include "foundation/Stat.h"
#include "foundation/StatPublication.h"
#include "platform/Component.h"

class ManaManager : public Engine::Component {
public:
    static constexpr PublishedStat ManaPool{StatEffect::e_StatType::ManaCapacity};
    static constexpr PublishedStat ManaRechargeRate{StatEffect::e_StatType::ManaRechargeRate};

    // Authored base values.
    void SetManaPoolBase(float value) { m_ManaPool.BaseValue = value; }
    void SetManaRechargeRateBase(float value) { m_ManaRechargeRate.BaseValue = value; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    Stat m_ManaPool;
    Stat m_ManaRechargeRate;
    StatPublication m_PublishedStats{{ManaPool, &m_ManaPool}, {ManaRechargeRate, &m_ManaRechargeRate}};
};
