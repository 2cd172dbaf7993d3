#include "roster/BallManager.h"

#include "foundation/ModifierManager.h"

namespace Vantor::Gameplay::Balls {

Stat* BallManager::CriticalStrikeChance = nullptr;
Stat* BallManager::CriticalStrikeDamage = nullptr;
Stat* BallManager::Speed = nullptr;
Stat* BallManager::Damage = nullptr;
Stat* BallManager::PhysicalDamage = nullptr;
Stat* BallManager::ElementalDamage = nullptr;
Stat* BallManager::MaxBalls = nullptr;

void BallManager::OnEnable()
{
    CriticalStrikeChance = &m_CriticalStrikeChance;
    CriticalStrikeDamage = &m_CriticalStrikeDamage;
    Speed = &m_Speed;
    Damage = &m_Damage;
    PhysicalDamage = &m_PhysicalDamage;
    ElementalDamage = &m_ElementalDamage;
    MaxBalls = &m_MaxBalls;
}

void BallManager::Start()
{
    ModifierManager::CalculateStat(m_CriticalStrikeChance);
    ModifierManager::CalculateStat(m_CriticalStrikeDamage);
    ModifierManager::CalculateStat(m_MaxBalls);
}

// The stats die with this object: an effect added between two scenes finds no stat and
// changes nothing, instead of writing into freed memory.
void BallManager::OnDestroy()
{
    Stat::Withdraw(CriticalStrikeChance, m_CriticalStrikeChance);
    Stat::Withdraw(CriticalStrikeDamage, m_CriticalStrikeDamage);
    Stat::Withdraw(Speed, m_Speed);
    Stat::Withdraw(Damage, m_Damage);
    Stat::Withdraw(PhysicalDamage, m_PhysicalDamage);
    Stat::Withdraw(ElementalDamage, m_ElementalDamage);
    Stat::Withdraw(MaxBalls, m_MaxBalls);
}

} // namespace Vantor::Gameplay::Balls
