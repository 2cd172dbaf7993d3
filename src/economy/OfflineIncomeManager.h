#pragma once
// Pays coins for the time the player was away. One per scene. For now it holds the cap on
// the counted absence, in hours: published in the enable phase for the ModifierManager and
// calculated at start.
#include "foundation/Stat.h"
#include "platform/Component.h"

class OfflineIncomeManager : public Engine::Component {
public:
    static Stat* IdleIncomeHours;

    // Authored base value.
    void SetIdleIncomeHoursBase(float value) { m_IdleIncomeHours.BaseValue = value; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Stat m_IdleIncomeHours;
};
