#pragma once
// The ball roster: which kinds of ball fly, how many, and how fast and hard they hit. One per
// scene. In its enable phase it publishes its stats for the ModifierManager; at start it
// calculates the authored ones (critical strikes, ball cap) and every kind's speed and
// damage. It spawns balls from their kind's template at the spawn point.
//
// It also prices and carries out the four purchases of the ball screen (summon one more
// ball, raise a kind's speed, raise its damage, unlock a new kind), rolls the order in which
// locked kinds are offered for unlocking, and keeps every level saved under its key:
// "B" + id + "SPWN", "SPD", "DMG", "UO", "BU" + id, "BP", "BC" and "BUOD".
//
// After every change it refreshes the ball screen (the interface manager's UpdateBallUI,
// which refreshes the kinds' upgrade panels), re-offers the unlock popup's choice panels
// after an unlock, and announces a kind the player unlocked with the discovered-ball popup.
//
// Lifecycle: the scene builder wires the collaborators and the authored values; after
// every wake the saved game's loader (PlayerData) reads the roster; at enable the stats are published; at start the derived values are
// calculated, and half a second (scaled) later the saved balls are spawned.
//
// The operations live in three files: BallManager.cpp (lifecycle, saved values, stats,
// spawning), BallManagerPurchases.cpp (prices, summons, removals, upgrades) and
// BallManagerUnlocks.cpp (unlocks, the unlock order, the locked kinds on offer).
#include "content/RosterData.h"
#include "foundation/FixedKey.h"
#include "foundation/ItemKey.h"
#include "foundation/PublishedStat.h"
#include "foundation/Stat.h"
#include "foundation/IWired.h"
#include "foundation/Notification.h"
#include "foundation/StatPublication.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "playfield/BallStats.h"
#include "playfield/IBallRoster.h"
#include "roster/IBallUnlockOrders.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct BallData;
class BallUnlockUI;
class IAudioManager;
class Popup_BallUnlocked;
class ResourceManager;
class IUIManager;
class ITutorial;
class IAchievementManager;

namespace Vantor::Gameplay::Balls {

class Ball;

class BallManager : public Engine::Component, public IBallRoster, public IBallUnlockOrders, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    static constexpr PublishedStat CriticalStrikeChance{StatEffect::e_StatType::CriticalStrikeChance};
    static constexpr PublishedStat CriticalStrikeDamage{StatEffect::e_StatType::CriticalStrikeDamage};
    static constexpr PublishedStat Speed{StatEffect::e_StatType::SpeedAll};
    static constexpr PublishedStat Damage{StatEffect::e_StatType::DamageAll};
    static constexpr PublishedStat PhysicalDamage{StatEffect::e_StatType::DamagePhysical};
    static constexpr PublishedStat ElementalDamage{StatEffect::e_StatType::DamageElemental};
    static constexpr PublishedStat MaxBalls{StatEffect::e_StatType::BallMaxCount};

    // Wired by the scene builder.
    ResourceManager* m_ResourceManager = nullptr;
    BallManager* m_BallManager = this;
    IUIManager* m_UIManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    IAudioManager* m_AudioManager = nullptr; // none: the roster makes no sound
    // Raised after every equip or unequip of a card: the balls' stats are recalculated
    // while the roster is enabled. None in a scene without cards.
    Notification* m_CardEquipped = nullptr;
    // The ball screen: per kind, its upgrade panel (shown once the kind is unlocked); the
    // choice panels of the unlock popup (one per slot of the selection); the popup that
    // announces a kind the player has just unlocked. All empty in a scene without the
    // ball screen.
    std::vector<Engine::GameObject*> m_BallUpgradeUI;
    std::vector<BallUnlockUI*> m_BallUnlockUI;
    Popup_BallUnlocked* m_Popup_DiscoveredBall = nullptr;
    // Per kind: the template that builds a ball of that kind (its root carries the Ball).
    std::vector<Engine::Template> m_Ball;
    Engine::Transform* BallSpawnPoint = nullptr;
    // Every kind, index = BallID.
    std::vector<const ::BallData*> BallData;

    // Authored: the growth rate per level of every ball price (0.15 is +15 % a level).
    float m_BallUpgradeCostModifier = 0.15f;

    std::vector<bool> IsUnlocked;
    std::vector<int> SpawnLevel;
    std::vector<int> SpeedLevel;
    std::vector<int> DamageLevel;
    // Per kind: sized once by SetBallKinds, before any ball flies, since every ball holds
    // its kind's entries by address.
    std::vector<Stat> m_BallSpeed;
    std::vector<Stat> m_BallDamage;
    std::vector<Stat> m_BallPhysicalDamage;
    std::vector<Stat> m_BallElementalDamage;
    // Per kind: the balls of that kind in play, in spawn order.
    std::vector<std::vector<Ball*>> ListOfBalls;

    // Kinds unlocked so far ("BP"), at least 1.
    int UnlockedBalls = 1;
    // Authored: how many locked kinds the unlock popup offers at once.
    int BallUnlockSelection = 3;
    // Authored: the highest speed and damage level that can be bought.
    float MaxBallUpgradeLevel = 25.0f;
    // Authored: entry `UnlockedBalls` is the price of the next unlock (kinds + 1 entries).
    std::vector<float> m_BallPriceList;
    // Per kind: its unlock ordinal (1 for the first kind unlocked); 0 while locked.
    std::vector<int> BallUnlockOrder;
    // Authored: the price multiplier by unlock ordinal, 0 ... kinds.
    std::vector<int> m_BallCostModifier;
    // The orders a run's order is rolled from, and the one of this run ("BUOD").
    std::vector<BallUnlockOrderData> BallUnlockOrderDatas;
    const BallUnlockOrderData* ActiveBallUnlockOrderData = nullptr;
    // What each choice slot of the unlock popup offers; a slot keeps its kind while no
    // locked kind is left for it.
    std::vector<const ::BallData*> BallUnlockChoices;

    // Authored base values.
    void SetCriticalStrikeChanceBase(float value) { m_CriticalStrikeChance.BaseValue = value; }
    void SetCriticalStrikeDamageBase(float value) { m_CriticalStrikeDamage.BaseValue = value; }
    void SetMaxBallsBase(float value) { m_MaxBalls.BaseValue = value; }
    // The authored roster values: growth rate, unlock prices, cost multipliers, upgrade cap,
    // unlock selection and orders (kind ids resolved against BallData; set kinds first).
    void SetRosterValues(const RosterData& roster);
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
    // A ball of kind `id` at the spawn point with a random heading; plays the spawn sound
    // unless `initialSpawn`. Does not change the spawn level.
    Ball* SpawnBall(int id, bool initialSpawn);
    // What a ball of kind `id` reads: the kind's speed and damage, the critical strikes.
    BallStats StatsOf(int id) const;
    // Balls actually in play (the lists' sizes).
    int BallCount() const;

    // Prices in coins: the kind's base grown by its level, times its cost multiplier.
    float CalculateSpawnUpgradeCost(int id);
    float CalculateSpeedUpgradeCost(int id);
    float CalculateDamageUpgradeCost(int id);
    // The price of the next unlock.
    float CalculateUnlockCost() const;

    // The four purchases and the removal; each refusal changes nothing.
    void PurchaseBall(int id);
    // The developer's free summon: `count` balls of kind `id`, past the ball cap if need be,
    // added to the kind's spawn level and reported like bought ones, so that they are saved
    // and come back after a restart. Returns how many were made.
    int DebugSpawnBalls(int id, int count);
    void UpgradeSpeed(int id);
    void UpgradeDamage(int id);
    void UnlockBall(int id);
    void DestroyBall(int id);

    // The sum of the spawn levels, kept in the saved ball count; returns it.
    float CalculateBallCount();
    int SavedBallCount() const { return m_BallCount; }
    void ResetBallsPosition() override;
    void RollNewBallUnlockOrder() override;
    bool CanIUnlockBall() const;
    void DebugUnlockAllBalls();

    // The growth rule: `level` - 1 steps of value += multiplier * value in 32-bit floats
    // (steps numbered 1, 2, ...; step k runs while k - 1 < level; step 1 adds nothing).
    static float CalculateExponentialGrowth(float baseValue, float multiplier, float level);

    // Refusal texts.
    static constexpr const char* c_NotEnoughCoins = "Not enough Coins";
    static constexpr const char* c_MaxLevelReached = "Max Level Reached";
    static constexpr double c_SpawnDelay = 0.5;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    float CalculateBallDamage(int id);
    float CalculateTypedDamage(int id, Stat& calculator, std::vector<Stat>& results);
    bool ValidKind(int id) const { return id >= 0 && static_cast<std::size_t>(id) < BallData.size(); }
    float CostModifier(int id) const;
    void UpdateSpawnLevel(int id, bool addingBall);
    void UnlockKind(int id);
    void InitializeSpawnedBalls();
    void SortBallOrder();
    void UpdateLockedBallSelection();
    void Refuse(const char* text);
    void PlayUpgradeSound();
    Engine::Routine DelayedStart();

    int m_BallCount = 0;
    Notification::Id m_CardEquippedListener = 0;

    Stat m_CriticalStrikeChance;
    Stat m_CriticalStrikeDamage;
    Stat m_Speed;
    Stat m_Damage;
    Stat m_PhysicalDamage;
    Stat m_ElementalDamage;
    Stat m_MaxBalls;
    StatPublication m_PublishedStats{
        {CriticalStrikeChance, &m_CriticalStrikeChance},
        {CriticalStrikeDamage, &m_CriticalStrikeDamage},
        {Speed, &m_Speed},
        {Damage, &m_Damage},
        {PhysicalDamage, &m_PhysicalDamage},
        {ElementalDamage, &m_ElementalDamage},
        {MaxBalls, &m_MaxBalls},
    };
};

} // namespace Vantor::Gameplay::Balls
