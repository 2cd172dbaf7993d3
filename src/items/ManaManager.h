#pragma once
// The mana pool beside the skill buttons: a capacity and a recharge rate (stats that cards
// and modules may raise), the mana held now and its bar with the two labels. Nothing of the
// game spends mana yet: a skill's mana cost is only shown.
//
// Lifecycle: in the enable phase it publishes its two stats for the ModifierManager; at
// start it calculates them, fills the pool and shows it; every frame while it holds less
// than its capacity it refills by the rate (scaled time) and shows the new amount. The last
// step may overshoot the capacity by less than a frame's refill. Nothing of it is saved:
// every scene start begins full.
#include "foundation/PublishedStat.h"
#include "foundation/Stat.h"
#include "foundation/StatPublication.h"
#include "platform/Component.h"

namespace Engine {
class ProgressBar;
class TextLabel;
} // namespace Engine

class ManaManager : public Engine::Component {
public:
    static constexpr PublishedStat ManaPool{StatEffect::e_StatType::ManaCapacity};
    static constexpr PublishedStat ManaRechargeRate{StatEffect::e_StatType::ManaRechargeRate};

    float CurrentMana = 0;
    // The display, wired by the skill bar's builder (each optional).
    Engine::ProgressBar* m_Slider = nullptr;
    Engine::TextLabel* m_ManaPoolText = nullptr;
    Engine::TextLabel* m_ManaRechargeRateText = nullptr;

    // Authored base values.
    void SetManaPoolBase(float value) { m_ManaPool.BaseValue = value; }
    void SetManaRechargeRateBase(float value) { m_ManaRechargeRate.BaseValue = value; }
    const Stat& manaPool() const { return m_ManaPool; }
    const Stat& manaRechargeRate() const { return m_ManaRechargeRate; }

    // Bar = held / capacity; capacity "F0"; rate "F1" followed by "/s".
    void UpdateManaPoolUI();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    Stat m_ManaPool;
    Stat m_ManaRechargeRate;
    StatPublication m_PublishedStats{{ManaPool, &m_ManaPool}, {ManaRechargeRate, &m_ManaRechargeRate}};
};
