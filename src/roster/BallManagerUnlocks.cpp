#include "roster/BallManager.h"

#include "content/BallData.h"
#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "interface/IUIManager.h"
#include "roster/BallUnlockUI.h"
#include "roster/Popup_BallUnlocked.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "playfield/Ball.h"
#include "rewards/IAchievementManager.h"
#include "tutorial/ITutorial.h"

#include <algorithm>
#include <array>
#include <string>

// Unlocking kinds: the unlock purchase, the run's unlock order and the locked kinds on offer.
namespace Vantor::Gameplay::Balls {

// The unlock popup opens only when the coins cover the price, but the coins may have
// changed since: an unlock the player cannot pay is refused here too.
void BallManager::UnlockBall(int id)
{
    if (!ValidKind(id) || IsUnlocked[static_cast<std::size_t>(id)])
        return;
    if (m_ResourceManager->MoneyValue < CalculateUnlockCost())
        return Refuse(c_NotEnoughCoins);
    UnlockKind(id);
    // The player's unlock is announced (the developer's unlock-all is not).
    if (m_Popup_DiscoveredBall != nullptr)
        m_Popup_DiscoveredBall->ShowDiscoveredBall(id);
}

// Every unlock comes with one free ball of the new kind, whatever the ball cap.
void BallManager::UnlockKind(int id)
{
    const auto i = static_cast<std::size_t>(id);
    m_ResourceManager->SubstractMoney(CalculateUnlockCost());
    IsUnlocked[i] = true;
    SavedKeys::BallUnlocked.Set(i, 1);
    ++UnlockedBalls;
    SavedKeys::UnlockedBalls.Set(UnlockedBalls);
    BallUnlockOrder[i] = UnlockedBalls;
    SavedKeys::BallUnlockOrder.Set(i, UnlockedBalls);
    SpawnBall(id, false);
    UpdateSpawnLevel(id, true);
    if (i < m_BallUpgradeUI.size())
        m_BallUpgradeUI[i]->SetActive(true);
    m_UIManager->HideAllScreens();
    m_UIManager->HideAllPopups();
    SortBallOrder();
    UpdateLockedBallSelection();
    CalculateBallStats();
    if (m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::PurchaseBall))
        m_Tutorial->TutorialSequence(1.0f);
    m_AchievementManager->UpdateAchievement(AchievementId::BallKindsUnlocked, 1.0f);
}

// Every order can be the run's, the last one included.
void BallManager::RollNewBallUnlockOrder()
{
    if (BallUnlockOrderDatas.empty())
        return;
    const int i = Engine::Random::Range(0, static_cast<int>(BallUnlockOrderDatas.size()));
    ActiveBallUnlockOrderData = &BallUnlockOrderDatas[static_cast<std::size_t>(i)];
    SavedKeys::BallUnlockOrderIndex.Set(i);
}

// The popup offers the first locked kinds of the run's order, in that order.
void BallManager::UpdateLockedBallSelection()
{
    std::array<bool, ::BallData::c_MaxKinds + 1> taken{};
    for (std::size_t i = 0; i < IsUnlocked.size() && i < taken.size(); ++i)
        taken[i] = IsUnlocked[i];
    if (BallUnlockChoices.size() < static_cast<std::size_t>(std::max(0, BallUnlockSelection)))
        BallUnlockChoices.resize(static_cast<std::size_t>(BallUnlockSelection), BallData.empty() ? nullptr : BallData.front());
    for (int slot = 0; slot < BallUnlockSelection; ++slot) {
        if (ActiveBallUnlockOrderData == nullptr)
            break;
        for (const ::BallData* kind : ActiveBallUnlockOrderData->BallUnlockOrder) {
            if (kind == nullptr || kind->BallID < 0 || static_cast<std::size_t>(kind->BallID) >= taken.size() ||
                taken[static_cast<std::size_t>(kind->BallID)])
                continue;
            BallUnlockChoices[static_cast<std::size_t>(slot)] = kind;
            taken[static_cast<std::size_t>(kind->BallID)] = true;
            break;
        }
    }
    for (std::size_t slot = 0; slot < m_BallUnlockUI.size(); ++slot) {
        if (slot < BallUnlockChoices.size() && BallUnlockChoices[slot] != nullptr)
            m_BallUnlockUI[slot]->BallData = BallUnlockChoices[slot];
        m_BallUnlockUI[slot]->UpdateUnlockUI();
    }
}

// Developer panel: every kind of the run's order, free of the coin check, then no coins.
void BallManager::DebugUnlockAllBalls()
{
    if (ActiveBallUnlockOrderData != nullptr) {
        const std::vector<const ::BallData*> order = ActiveBallUnlockOrderData->BallUnlockOrder;
        for (const ::BallData* kind : order)
            if (kind != nullptr && ValidKind(kind->BallID) && !IsUnlocked[static_cast<std::size_t>(kind->BallID)])
                UnlockKind(kind->BallID);
    }
    m_ResourceManager->MoneyValue = 0.0f;
    m_UIManager->UpdateResources();
}

} // namespace Vantor::Gameplay::Balls
