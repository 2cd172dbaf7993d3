/*
 * Runs the roster's lifecycle, turns each kind's levels into speed and damage, and spawns its
 * balls. The calculators m_Speed, m_Damage, m_PhysicalDamage and m_ElementalDamage are shared by
 * all kinds: each calculation loads one kind's base, lets the ModifierManager apply the bonuses
 * and copies the result into that kind's own entry. Balls receive the addresses of those entries
 * through StatsOf, so a recalculation is followed by UpdateAllBallStats to make them take up the
 * new values. Kinds must be set before roster values, stats or balls.
 */
#include "roster/BallManager.h"

#include "foundation/Wiring.h"
#include "content/BallData.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "economy/ResourceManager.h"
#include "interface/IAudioManager.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "playfield/Ball.h"
#include "rewards/IAchievementManager.h"
#include "tutorial/ITutorial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Vantor::Gameplay::Balls {

void BallManager::OnEnable()
{
    m_PublishedStats.Publish(*this);
    // A listener id of 0 means not subscribed, which keeps a repeated enable from adding a second
    // listener. The callback captures this object, so OnDisable has to take it off again.
    if (m_CardEquipped != nullptr && m_CardEquippedListener == 0)
        m_CardEquippedListener = m_CardEquipped->Add([this] { CalculateBallStats(); });
}

void BallManager::OnDisable()
{
    if (m_CardEquipped != nullptr && m_CardEquippedListener != 0)
        m_CardEquipped->Remove(m_CardEquippedListener);
    m_CardEquippedListener = 0;
}

void BallManager::Start()
{
    ModifierManager::CalculateStat(m_CriticalStrikeChance);
    ModifierManager::CalculateStat(m_CriticalStrikeDamage);
    ModifierManager::CalculateStat(m_MaxBalls);
    // Runs before the delayed spawn is started, so that the saved balls find their kinds' values
    // already calculated.
    CalculateBallStats();
    SortBallOrder();
    UpdateLockedBallSelection();
    CalculateBallCount();
    StartCoroutine(DelayedStart());
}

Engine::Routine BallManager::DelayedStart()
{
    co_await Engine::WaitForSeconds(c_SpawnDelay);
    InitializeSpawnedBalls();
}

// The saved balls come back without a sound, and nothing is saved. A ball bought in the
// moment before they come is already in play and counted in its kind's spawn level: only
// the balls not yet flying are made, so the field always holds what the save says.
void BallManager::InitializeSpawnedBalls()
{
    for (std::size_t i = 0; i < BallData.size(); ++i) {
        const int flying = i < ListOfBalls.size() ? static_cast<int>(ListOfBalls[i].size()) : 0;
        // Five saved balls and one bought early give a spawn level of 6 with 1 flying; n runs from
        // 1 to 5 and makes the missing five. The count is taken before the loop because SpawnBall
        // lengthens the list.
        for (int n = flying; n < SpawnLevel[i]; ++n)
            SpawnBall(static_cast<int>(i), true);
    }
}

void BallManager::SetRosterValues(const RosterData& roster)
{
    m_BallUpgradeCostModifier = roster.BallUpgradeCostModifier;
    m_BallPriceList = roster.BallPriceList;
    m_BallCostModifier = roster.BallCostModifier;
    MaxBallUpgradeLevel = roster.MaxBallUpgradeLevel;
    BallUnlockSelection = roster.BallUnlockSelection;
    BallUnlockOrderDatas.clear();
    for (const std::vector<int>& ids : roster.UnlockOrders) {
        BallUnlockOrderData order;
        // Ids without a kind are dropped, so BallData has to be filled before this runs or every
        // order ends up empty.
        for (int id : ids)
            if (ValidKind(id))
                order.BallUnlockOrder.push_back(BallData[static_cast<std::size_t>(id)]);
        BallUnlockOrderDatas.push_back(std::move(order));
    }
    // Taken only after the last push_back, since a growing vector moves its elements and would
    // leave the pointer behind.
    ActiveBallUnlockOrderData = BallUnlockOrderDatas.empty() ? nullptr : &BallUnlockOrderDatas.front();
    // Until a locked kind is left for it, a choice slot shows the first kind.
    BallUnlockChoices.assign(static_cast<std::size_t>(std::max(0, BallUnlockSelection)),
                             BallData.empty() ? nullptr : BallData.front());
}

void BallManager::SetBallKinds(std::vector<const ::BallData*> kinds)
{
    BallData = std::move(kinds);
    const std::size_t n = BallData.size();
    // The first kind starts unlocked, and three values have to agree on that: its flag here, its
    // ordinal 1 in BallUnlockOrder and the UnlockedBalls count of 1.
    IsUnlocked.assign(n, false);
    if (n > 0)
        IsUnlocked[0] = true;
    SpawnLevel.assign(n, 0);
    // Speed and damage start at level 1, which adds no upgrade because the formulas count level -
    // 1. The spawn level starts at 0, as it is a number of balls.
    SpeedLevel.assign(n, 1);
    DamageLevel.assign(n, 1);
    // Replacing these arrays ends the validity of addresses handed out by StatsOf, so it must not
    // happen while balls are flying.
    m_BallSpeed.assign(n, Stat{});
    m_BallDamage.assign(n, Stat{});
    m_BallPhysicalDamage.assign(n, Stat{});
    m_BallElementalDamage.assign(n, Stat{});
    BallUnlockOrder.assign(n, 0);
    if (n > 0)
        BallUnlockOrder[0] = 1;
    ListOfBalls.assign(n, {});
    UnlockedBalls = 1;
    m_BallCount = 0;
}

float BallManager::CalculateExponentialGrowth(float baseValue, float multiplier, float level)
{
    float value = baseValue;
    // With base 100, multiplier 0.15 and level 3, step 1 leaves 100, step 2 gives 115 and step 3
    // gives 132.25. Level 1 or lower returns the base, and a fractional level counts as the next
    // whole one: 2.5 also runs three steps. Repeated float steps can round differently from a
    // power formula, so swapping one in could shift prices.
    for (int step = 1; static_cast<float>(step - 1) < level; ++step)
        if (step > 1)
            value += multiplier * value;
    return value;
}

// The ball screen's list stands the upgrade panels in unlock order by BallUnlockOrder
// itself, so that each panel keeps its place (and its scene path) by kind id: nothing
// moves here.
void BallManager::SortBallOrder() {}

void BallManager::ResetBallsPosition()
{
    for (auto& kind : ListOfBalls)
        for (Ball* ball : kind)
            if (ball != nullptr && ball->gameObject().activeInHierarchy())
                ball->StartCoroutine(ball->ResetPosition());
    m_UIManager->UpdateBallUI();
}

// The calculators take one kind's base at a time; the kind keeps (base, calculated).
float BallManager::CalculateBallSpeed(int id)
{
    if (!ValidKind(id))
        return 0.0f;
    const auto i = static_cast<std::size_t>(id);
    // Speed 4 with an upgrade value of 0.5 at level 3 gives 4 + 0.5 * 2 = 5 before bonuses.
    m_Speed.BaseValue = BallData[i]->Speed + BallData[i]->SpeedUpgradeValue * static_cast<float>(SpeedLevel[i] - 1);
    ModifierManager::CalculateStat(m_Speed);
    m_BallSpeed[i].BaseValue = m_Speed.BaseValue;
    m_BallSpeed[i].CalculatedValue = m_Speed.CalculatedValue;
    return m_Speed.CalculatedValue;
}

// Expects a valid id: CalculateTypedDamage checks it first, and CalculateBallStats loops over the
// existing kinds. The raw value stays in m_Damage afterwards, where CalculateTypedDamage picks it
// up.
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
    // The calculated damage of the first stage becomes the base of the second, so the bonuses
    // stack: raw 10 raised to 12 by the general bonuses enters the typed calculation as 12, while
    // the kind's entry keeps 10 as its base.
    calculator.BaseValue = CalculateBallDamage(id);
    ModifierManager::CalculateStat(calculator);
    // Has to be read before another kind is calculated, because m_Damage holds only the latest
    // one.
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
    // Balls are told once, after every unlocked kind is done, so none takes up a half-finished set
    // of values.
    UpdateAllBallStats();
}

void BallManager::UpdateAllBallStats()
{
    for (auto& kind : ListOfBalls)
        for (Ball* ball : kind)
            ball->UpdateStats();
    m_UIManager->UpdateBallUI();
}

// Returns null for an unknown kind, a missing template or a template whose root has no Ball. The
// new ball joins its kind's list, but SpawnLevel is left to the caller; the delayed spawn relies
// on this, as it only catches up with a level already counted.
Ball* BallManager::SpawnBall(int id, bool initialSpawn)
{
    if (!ValidKind(id) || static_cast<std::size_t>(id) >= m_Ball.size() || !m_Ball[static_cast<std::size_t>(id)])
        return nullptr;
    const Engine::Vector3 at = BallSpawnPoint->position();
    const float rotation = static_cast<float>(Engine::Random::Range(-45, 45));
    Engine::GameObject& object = scene().Instantiate(m_Ball[static_cast<std::size_t>(id)], at, rotation);
    Ball* ball = object.GetComponent<Ball>();
    if (ball == nullptr)
        return nullptr;
    ball->BallData = BallData[static_cast<std::size_t>(id)];
    ball->InitializeBall(StatsOf(id), BallSpawnPoint, m_ResourceManager, m_UIManager);
    ListOfBalls[static_cast<std::size_t>(id)].push_back(ball);
    if (!initialSpawn && m_AudioManager != nullptr && m_AudioManager->AudioLibrary.BallSpawn)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.BallSpawn, 1.0f);
    return ball;
}

// Gives out addresses into the per-kind arrays and the two critical strike stats, not copies, so
// this object must outlive the balls. A damage type other than elemental gets the physical entry.
BallStats BallManager::StatsOf(int id) const
{
    if (!ValidKind(id))
        return {};
    const auto i = static_cast<std::size_t>(id);
    const bool elemental = BallData[i]->damageType == ::BallData::DamageType::Elemental;
    return {&m_BallSpeed[i], &m_BallDamage[i], elemental ? &m_BallElementalDamage[i] : &m_BallPhysicalDamage[i],
            &m_CriticalStrikeChance, &m_CriticalStrikeDamage};
}

// Counts the lists, not the spawn levels, so it can be lower than the saved count until the
// delayed spawn has run.
int BallManager::BallCount() const
{
    int count = 0;
    for (const auto& kind : ListOfBalls)
        count += static_cast<int>(kind.size());
    return count;
}

void BallManager::CheckWiring(Wiring& wiring) const
{
    // m_AudioManager and m_CardEquipped are absent here because the code tests them for null and
    // works without them.
    wiring.Require("BallManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("BallManager", "m_UIManager", m_UIManager);
    wiring.Require("BallManager", "m_Tutorial", m_Tutorial);
    wiring.Require("BallManager", "m_AchievementManager", m_AchievementManager);
    wiring.Require("BallManager", "BallSpawnPoint", BallSpawnPoint);
}

} // namespace Vantor::Gameplay::Balls
