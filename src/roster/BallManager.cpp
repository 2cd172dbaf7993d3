#include "roster/BallManager.h"

#include "content/BallData.h"
#include "foundation/ModifierManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "playfield/Ball.h"

#include <algorithm>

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
    CalculateBallStats();
}

void BallManager::SetBallKinds(std::vector<const ::BallData*> kinds)
{
    BallData = std::move(kinds);
    const std::size_t n = BallData.size();
    IsUnlocked.assign(n, false);
    if (n > 0)
        IsUnlocked[0] = true;
    SpawnLevel.assign(n, 0);
    SpeedLevel.assign(n, 1);
    DamageLevel.assign(n, 1);
    m_BallSpeed.assign(n, Stat{});
    m_BallDamage.assign(n, Stat{});
    m_BallPhysicalDamage.assign(n, Stat{});
    m_BallElementalDamage.assign(n, Stat{});
    ListOfBalls.assign(n, {});
}

// The calculators take one kind's base at a time; the kind keeps (base, calculated).
float BallManager::CalculateBallSpeed(int id)
{
    if (!ValidKind(id))
        return 0.0f;
    const auto i = static_cast<std::size_t>(id);
    m_Speed.BaseValue = BallData[i]->Speed + BallData[i]->SpeedUpgradeValue * static_cast<float>(SpeedLevel[i] - 1);
    ModifierManager::CalculateStat(m_Speed);
    m_BallSpeed[i].BaseValue = m_Speed.BaseValue;
    m_BallSpeed[i].CalculatedValue = m_Speed.CalculatedValue;
    return m_Speed.CalculatedValue;
}

float BallManager::CalculateBallDamage(int id)
{
    const auto i = static_cast<std::size_t>(id);
    m_Damage.BaseValue =
        BallData[i]->Damage + BallData[i]->DamageUpgradeValue * static_cast<float>(DamageLevel[i] - 1);
    ModifierManager::CalculateStat(m_Damage);
    m_BallDamage[i].BaseValue = m_Damage.BaseValue;
    m_BallDamage[i].CalculatedValue = m_Damage.CalculatedValue;
    return m_Damage.CalculatedValue;
}

// Physical and elemental damage: the DamageAll result, then the bonuses of that damage
// type on top; the kind keeps (its raw level damage, the final value).
float BallManager::CalculateTypedDamage(int id, Stat& calculator, std::vector<Stat>& results)
{
    if (!ValidKind(id))
        return 0.0f;
    const auto i = static_cast<std::size_t>(id);
    calculator.BaseValue = CalculateBallDamage(id);
    ModifierManager::CalculateStat(calculator);
    results[i].BaseValue = m_Damage.BaseValue;
    results[i].CalculatedValue = calculator.CalculatedValue;
    return calculator.CalculatedValue;
}

float BallManager::CalculateBallPhysicalDamage(int id)
{
    return CalculateTypedDamage(id, m_PhysicalDamage, m_BallPhysicalDamage);
}

float BallManager::CalculateBallElementalDamage(int id)
{
    return CalculateTypedDamage(id, m_ElementalDamage, m_BallElementalDamage);
}

void BallManager::CalculateBallStats()
{
    for (std::size_t i = 0; i < BallData.size(); ++i) {
        if (!IsUnlocked[i])
            continue; // locked kinds keep their last values
        const int id = static_cast<int>(i);
        CalculateBallDamage(id);
        CalculateBallPhysicalDamage(id);
        CalculateBallElementalDamage(id);
        CalculateBallSpeed(id);
    }
    UpdateAllBallStats();
}

void BallManager::UpdateAllBallStats()
{
    for (auto& kind : ListOfBalls)
        for (Ball* ball : kind)
            ball->UpdateStats();
}

Ball* BallManager::SpawnBall(int id, bool /*initialSpawn*/)
{
    if (!ValidKind(id) || static_cast<std::size_t>(id) >= m_Ball.size() || !m_Ball[static_cast<std::size_t>(id)])
        return nullptr;
    const Engine::Vector3 at = BallSpawnPoint != nullptr ? BallSpawnPoint->position() : Engine::Vector3{};
    const float rotation = static_cast<float>(Engine::Random::Range(-45, 45));
    Engine::GameObject& object = scene().Instantiate(m_Ball[static_cast<std::size_t>(id)], at, rotation);
    Ball* ball = object.GetComponent<Ball>();
    if (ball == nullptr)
        return nullptr;
    ball->BallData = BallData[static_cast<std::size_t>(id)];
    ball->InitializeBall(m_BallManager, m_ResourceManager, m_UIManager);
    ListOfBalls[static_cast<std::size_t>(id)].push_back(ball);
    return ball;
}

int BallManager::BallCount() const
{
    int count = 0;
    for (const auto& kind : ListOfBalls)
        count += static_cast<int>(kind.size());
    return count;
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
