#pragma once
// Pays coins for the time the player was away. One per scene. For now it holds the cap on
// the counted absence, in hours: published in the enable phase for the ModifierManager and
// calculated at start.
#include "foundation/PublishedStat.h"
#include "foundation/Stat.h"
#include "foundation/StatPublication.h"
#include "platform/Component.h"

class OfflineIncomeManager : public Engine::Component {
public:
    static constexpr PublishedStat IdleIncomeHours{StatEffect::e_StatType::IdleIncomeHours};

    // Authored base value.
    void SetIdleIncomeHoursBase(float value) { m_IdleIncomeHours.BaseValue = value; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    Stat m_IdleIncomeHours;
    StatPublication m_PublishedStats{{IdleIncomeHours, &m_IdleIncomeHours}};
};
