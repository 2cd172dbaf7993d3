#pragma once
// The tap attack on the play field: a touch strikes every block within a radius. One per
// scene. For now it holds the attack's stats: in its enable phase it publishes the damage and
// the radius for the ModifierManager, at start it calculates both.
#include "foundation/Stat.h"
#include "platform/Component.h"

class TouchDamage : public Engine::Component {
public:
    static Stat* TouchDamageValue;
    static Stat* TouchRadius;

    // Authored base values.
    void SetTouchDamageBase(float value) { m_TouchDamage.BaseValue = value; }
    void SetTouchRadiusBase(float value) { m_TouchRadius.BaseValue = value; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Stat m_TouchDamage;
    Stat m_TouchRadius;
};
