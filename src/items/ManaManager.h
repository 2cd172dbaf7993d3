#pragma once
// The mana pool that active skills spend. One per scene. For now it holds the pool's
// capacity and recharge rate: published in the enable phase for the ModifierManager and
// calculated at start.
#include "foundation/Stat.h"
#include "platform/Component.h"

class ManaManager : public Engine::Component {
public:
    static Stat* ManaPool;
    static Stat* ManaRechargeRate;

    // Authored base values.
    void SetManaPoolBase(float value) { m_ManaPool.BaseValue = value; }
    void SetManaRechargeRateBase(float value) { m_ManaRechargeRate.BaseValue = value; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Stat m_ManaPool;
    Stat m_ManaRechargeRate;
};
