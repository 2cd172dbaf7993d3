#pragma once
// The ball roster: which kinds of ball fly, how many, and how fast and hard they hit. One per
// scene. For now it holds the roster's stats: in its enable phase it publishes them for the
// ModifierManager, at start it calculates the authored ones (critical strikes, ball cap).
// Speed and the three damage stats are calculators whose base the roster overwrites per kind.
#include "foundation/Stat.h"
#include "platform/Component.h"

namespace Vantor::Gameplay::Balls {

class BallManager : public Engine::Component {
public:
    static Stat* CriticalStrikeChance;
    static Stat* CriticalStrikeDamage;
    static Stat* Speed;
    static Stat* Damage;
    static Stat* PhysicalDamage;
    static Stat* ElementalDamage;
    static Stat* MaxBalls;

    // Authored base values.
    void SetCriticalStrikeChanceBase(float value) { m_CriticalStrikeChance.BaseValue = value; }
    void SetCriticalStrikeDamageBase(float value) { m_CriticalStrikeDamage.BaseValue = value; }
    void SetMaxBallsBase(float value) { m_MaxBalls.BaseValue = value; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Stat m_CriticalStrikeChance;
    Stat m_CriticalStrikeDamage;
    Stat m_Speed;
    Stat m_Damage;
    Stat m_PhysicalDamage;
    Stat m_ElementalDamage;
    Stat m_MaxBalls;
};

} // namespace Vantor::Gameplay::Balls
