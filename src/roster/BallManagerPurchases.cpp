/*
 * Computes what summons, speed and damage upgrades and unlocks cost, and carries out the first
 * three plus removals. Each purchase tests the kind, then the cap or top level, then the coins;
 * only then does it pay, raise the level and save it. Upgrade prices depend on the current level,
 * so payment has to come before the level changes. Summons and removals both end in
 * UpdateSpawnLevel, which keeps the levels, the ball total, the saved values and the UI in step.
 */
#include "roster/BallManager.h"

#include "content/BallData.h"
#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "interface/IAudioManager.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "playfield/Ball.h"
#include "rewards/IAchievementManager.h"
#include "tutorial/ITutorial.h"

#include <algorithm>
#include <array>
#include <string>

// The roster's prices and the purchases of the ball screen: summons, removals and upgrades.
namespace Vantor::Gameplay::Balls {

// A locked kind prices at entry 0; the k-th kind unlocked at entry k.
float BallManager::CostModifier(int id) const
{
    const int ordinal = BallUnlockOrder[static_cast<std::size_t>(id)];
    // An unlock position outside the list leaves the price unscaled: with 4 entries, position 4
    // gives a factor of 1.
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= m_BallCostModifier.size())
        return 1.0f;
    return static_cast<float>(m_BallCostModifier[static_cast<std::size_t>(ordinal)]);
}

// Multiplies the growth result for the current spawn level by the kind's modifier: 20 and an entry
// of 3 give 60. An invalid kind prices at 0, so callers must reject it before comparing coins.
float BallManager::CalculateSpawnUpgradeCost(int id)
{
    if (!ValidKind(id))
        return 0.0f;
    const auto i = static_cast<std::size_t>(id);
    return CalculateExponentialGrowth(BallData[i]->BallCost, m_BallUpgradeCostModifier, static_cast<float>(SpawnLevel[i])) *
           CostModifier(id);
}

float BallManager::CalculateSpeedUpgradeCost(int id)
{
    if (!ValidKind(id))
        return 0.0f;
    const auto i = static_cast<std::size_t>(id);
    return CalculateExponentialGrowth(BallData[i]->SpeedUpgradeCost, m_BallUpgradeCostModifier,
                                      static_cast<float>(SpeedLevel[i])) *
           CostModifier(id);
}

float BallManager::CalculateDamageUpgradeCost(int id)
{
    if (!ValidKind(id))
        return 0.0f;
    const auto i = static_cast<std::size_t>(id);
    return CalculateExponentialGrowth(BallData[i]->DamageUpgradeCost, m_BallUpgradeCostModifier,
                                      static_cast<float>(DamageLevel[i])) *
           CostModifier(id);
}

// Past the end of the list (content shorter than the roster) the last price holds.
float BallManager::CalculateUnlockCost() const
{
    if (m_BallPriceList.empty())
        return 0.0f;
    // The number of unlocked kinds is the index of the next price, clamped at both ends: with 5
    // prices, a count of 2 reads entry 2, 7 reads entry 4 and a negative count reads entry 0.
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(0, UnlockedBalls)), m_BallPriceList.size() - 1);
    return m_BallPriceList[at];
}

bool BallManager::CanIUnlockBall() const
{
    return m_ResourceManager->MoneyValue >= CalculateUnlockCost();
}

void BallManager::Refuse(const char* text)
{
    m_UIManager->SpawnFloatingText(text, nullptr, FloatingTextStyle::e_Style::Refusal);
}

void BallManager::PurchaseBall(int id)
{
    if (!ValidKind(id) || !IsUnlocked[static_cast<std::size_t>(id)])
        return;
    // The cap covers the balls of all kinds together, and a total equal to it already refuses: 10
    // balls under a cap of 10 get no eleventh.
    if (m_MaxBalls.CalculatedValue <= static_cast<float>(m_BallCount))
        return Refuse(c_MaxLevelReached);
    if (m_ResourceManager->MoneyValue < CalculateSpawnUpgradeCost(id))
        return Refuse(c_NotEnoughCoins);
    // The price is worked out again from SpawnLevel here, so this must run before UpdateSpawnLevel
    // or the next level's price would be charged.
    m_ResourceManager->SubstractMoney(CalculateSpawnUpgradeCost(id));
    SpawnBall(id, false);
    UpdateSpawnLevel(id, true);
    if (m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::SummonBall) ||
        m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::SummonBall_I))
        m_Tutorial->TutorialSequence(static_cast<float>(SpawnLevel[static_cast<std::size_t>(id)]));
}

int BallManager::DebugSpawnBalls(int id, int count)
{
    if (!ValidKind(id))
        return 0;
    const auto i = static_cast<std::size_t>(id);
    int made = 0;
    // A null from SpawnBall ends the run, and only the balls made are counted: a request for 5
    // whose fourth spawn fails adds 3. A count of zero or less changes nothing.
    for (; made < count; ++made)
        if (SpawnBall(id, false) == nullptr)
            break;
    if (made == 0)
        return 0;
    SpawnLevel[i] += made;
    m_AchievementManager->UpdateAchievement(AchievementId::BallsSummoned, static_cast<float>(made));
    SavedKeys::BallSpawnLevel.Set(i, SpawnLevel[i]);
    CalculateBallCount();
    SavedKeys::BallCount.Set(m_BallCount);
    m_UIManager->UpdateBallUI();
    return made;
}

void BallManager::UpdateSpawnLevel(int id, bool addingBall)
{
    const auto i = static_cast<std::size_t>(id);
    if (addingBall) {
        ++SpawnLevel[i];
        m_AchievementManager->UpdateAchievement(AchievementId::BallsSummoned, 1.0f);
    } else {
        SpawnLevel[i] = std::max(0, SpawnLevel[i] - 1);
    }
    SavedKeys::BallSpawnLevel.Set(i, SpawnLevel[i]);
    CalculateBallCount();
    SavedKeys::BallCount.Set(m_BallCount);
    m_UIManager->UpdateBallUI();
    m_UIManager->UpdateSpecificBallCount(id);
}

float BallManager::CalculateBallCount()
{
    // Summed afresh from the levels, so the total is right after a change of any size. It is
    // stored in m_BallCount as well as returned.
    int count = 0;
    for (int level : SpawnLevel)
        count += level;
    m_BallCount = count;
    return static_cast<float>(count);
}

// No refund; the info popup offers this only while the kind has a ball in play.
void BallManager::DestroyBall(int id)
{
    if (!ValidKind(id) || ListOfBalls[static_cast<std::size_t>(id)].empty())
        return;
    auto& balls = ListOfBalls[static_cast<std::size_t>(id)];
    // The entry leaves the list before its ball is destroyed, so the list no longer holds it by
    // then. A null entry is dropped too and still lowers the level.
    Ball* last = balls.back();
    balls.pop_back();
    if (last != nullptr)
        last->DestroyBall();
    if (balls.empty())
        m_UIManager->HideAllPopups();
    UpdateSpawnLevel(id, false);
}

void BallManager::PlayUpgradeSound()
{
    if (m_AudioManager != nullptr && m_AudioManager->AudioLibrary.BallUpgrade)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.BallUpgrade, 1.0f);
}

void BallManager::UpgradeSpeed(int id)
{
    if (!ValidKind(id) || !IsUnlocked[static_cast<std::size_t>(id)])
        return;
    const auto i = static_cast<std::size_t>(id);
    // Tested before the coins, so at the top level a player short of coins is told about the
    // level.
    if (static_cast<float>(SpeedLevel[i]) >= MaxBallUpgradeLevel)
        return Refuse(c_MaxLevelReached);
    if (m_ResourceManager->MoneyValue < CalculateSpeedUpgradeCost(id))
        return Refuse(c_NotEnoughCoins);
    m_ResourceManager->SubstractMoney(CalculateSpeedUpgradeCost(id));
    ++SpeedLevel[i];
    SavedKeys::BallSpeedLevel.Set(i, SpeedLevel[i]);
    CalculateBallSpeed(id);
    UpdateAllBallStats();
    m_AchievementManager->UpdateAchievement(AchievementId::BallUpgrades, 1.0f);
    PlayUpgradeSound();
}

void BallManager::UpgradeDamage(int id)
{
    if (!ValidKind(id) || !IsUnlocked[static_cast<std::size_t>(id)])
        return;
    const auto i = static_cast<std::size_t>(id);
    if (static_cast<float>(DamageLevel[i]) >= MaxBallUpgradeLevel)
        return Refuse(c_MaxLevelReached);
    if (m_ResourceManager->MoneyValue < CalculateDamageUpgradeCost(id))
        return Refuse(c_NotEnoughCoins);
    m_ResourceManager->SubstractMoney(CalculateDamageUpgradeCost(id));
    ++DamageLevel[i];
    SavedKeys::BallDamageLevel.Set(i, DamageLevel[i]);
    // The leading :: reaches the struct, because inside this class the plain name BallData is the
    // list of kinds. The damage type picks the one stat to recompute, and BallUpgradeUI chooses
    // the stat it shows by the same test.
    if (BallData[i]->damageType == ::BallData::DamageType::Elemental)
        CalculateBallElementalDamage(id);
    else
        CalculateBallPhysicalDamage(id);
    UpdateAllBallStats();
    m_AchievementManager->UpdateAchievement(AchievementId::BallUpgrades, 1.0f);
    PlayUpgradeSound();
}

} // namespace Vantor::Gameplay::Balls
