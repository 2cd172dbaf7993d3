#pragma once
// The ball roster: which kinds of ball fly, how many, and how fast and hard they hit. One per
// scene. In its enable phase it publishes its stats for the ModifierManager; at start it
// calculates the authored ones (critical strikes, ball cap) and every kind's speed and
// damage. It spawns balls from their kind's template at the spawn point.
// Prices, purchases, unlocks and the saved roster join it with the core loop.
#include "foundation/Stat.h"
#include "platform/Component.h"
#include "platform/Scene.h"

#include <vector>

struct BallData;
class ResourceManager;
class UIManager;

namespace Vantor::Gameplay::Balls {

class Ball;

class BallManager : public Engine::Component {
public:
    static Stat* CriticalStrikeChance;
    static Stat* CriticalStrikeDamage;
    static Stat* Speed;
    static Stat* Damage;
    static Stat* PhysicalDamage;
    static Stat* ElementalDamage;
    static Stat* MaxBalls;

    // Wired by the scene builder.
    ResourceManager* m_ResourceManager = nullptr;
    BallManager* m_BallManager = this;
    UIManager* m_UIManager = nullptr;
    // Per kind: the template that builds a ball of that kind (its root carries the Ball).
    std::vector<Engine::Template> m_Ball;
    Engine::Transform* BallSpawnPoint = nullptr;
    // Every kind, index = BallID.
    std::vector<const ::BallData*> BallData;

    std::vector<bool> IsUnlocked;
    std::vector<int> SpawnLevel;
    std::vector<int> SpeedLevel;
    std::vector<int> DamageLevel;
    std::vector<Stat> m_BallSpeed;
    std::vector<Stat> m_BallDamage;
    std::vector<Stat> m_BallPhysicalDamage;
    std::vector<Stat> m_BallElementalDamage;
    // Per kind: the balls of that kind in play, in spawn order.
    std::vector<std::vector<Ball*>> ListOfBalls;

    // Authored base values.
    void SetCriticalStrikeChanceBase(float value) { m_CriticalStrikeChance.BaseValue = value; }
    void SetCriticalStrikeDamageBase(float value) { m_CriticalStrikeDamage.BaseValue = value; }
    void SetMaxBallsBase(float value) { m_MaxBalls.BaseValue = value; }
    const Stat& criticalStrikeChance() const { return m_CriticalStrikeChance; }
    const Stat& criticalStrikeDamage() const { return m_CriticalStrikeDamage; }
    const Stat& maxBalls() const { return m_MaxBalls; }

    // Sizes the per-kind arrays to the kinds (levels 1, kind 0 unlocked).
    void SetBallKinds(std::vector<const ::BallData*> kinds);

    float CalculateBallSpeed(int id);
    float CalculateBallPhysicalDamage(int id);
    float CalculateBallElementalDamage(int id);
    void CalculateBallStats();
    void UpdateAllBallStats();
    // A ball of kind `id` at the spawn point with a random heading.
    Ball* SpawnBall(int id, bool initialSpawn);
    int BallCount() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    float CalculateBallDamage(int id);
    float CalculateTypedDamage(int id, Stat& calculator, std::vector<Stat>& results);
    bool ValidKind(int id) const { return id >= 0 && static_cast<std::size_t>(id) < BallData.size(); }

    Stat m_CriticalStrikeChance;
    Stat m_CriticalStrikeDamage;
    Stat m_Speed;
    Stat m_Damage;
    Stat m_PhysicalDamage;
    Stat m_ElementalDamage;
    Stat m_MaxBalls;
};

} // namespace Vantor::Gameplay::Balls
