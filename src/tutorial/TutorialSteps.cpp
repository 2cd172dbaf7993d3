// The tutorial's phases in the game's terms: what each does as it begins and as it is
// completed, and what the game already holds towards its objective.
#include "tutorial/Tutorial.h"

#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "interface/IUIManager.h"
#include "interface/Popup.h"
#include "items/CardManager.h"
#include "playfield/LevelManager.h"
#include "rewards/DailyRewardManager.h"
#include "roster/BallManager.h"

#include <algorithm>
#include <cstddef>

namespace {
using Objective = TutorialStep::e_Objective;

// The screen buttons the phases unlock.
constexpr int c_BallScreen = 0;
constexpr int c_CardScreen = 1;
constexpr int c_UpgradeScreen = 2;
constexpr int c_ShopScreen = 3;
} // namespace

// TutorialSequence calls this after drawing the frame, so a counter written here replaces the
// reported one. The current phase must lie inside the list, since its step is read without a
// check.
void Tutorial::OnTutorialStepBeginning(TutorialStep::e_Objective objective)
{
    const TutorialStep& step = *TutorialObjectives[static_cast<std::size_t>(TutorialPhase)];
    switch (objective) {
    // These show the counter even where the step's HasCounter is off, until a later report redraws
    // the text.
    case Objective::EarnCoins:
    case Objective::SpendCoins:
    case Objective::SummonBall_I:
        ShowCounterText(step, CurrentProgress(objective));
        break;
    case Objective::SummonBall:
        // This starts from the balls counted now; if the highest SpawnLevel exceeds the report, a
        // step with a counter is redrawn with that instead.
        if (m_BallManager != nullptr)
            ShowCounterText(step, static_cast<float>(m_BallManager->BallCount()));
        if (m_UIManager != nullptr)
            m_UIManager->UnlockScreenButton(c_BallScreen);
        break;
    case Objective::ClaimDailyReward:
        if (m_UIManager != nullptr)
            m_UIManager->UnlockScreenButton(c_ShopScreen);
        // The claim button may have been left shut by a start on a day that was not new.
        if (m_DailyRewardManager != nullptr && !m_DailyRewardManager->ClaimedThisRun)
            m_DailyRewardManager->SetClaimable(true);
        break;
    case Objective::DiscoverItem:
        if (m_UIManager != nullptr)
            m_UIManager->UnlockScreenButton(c_CardScreen);
        break;
    case Objective::ReachLevel:
        // Only the popup belongs here: the upgrade button itself is unlocked when the PurchaseBall
        // phase completes.
        if (m_UIManager != nullptr)
            m_UIManager->ShowPopup(static_cast<int>(Popup::PopupType::Upgrades_Unlocked));
        break;
    case Objective::PurchaseBall:
        if (m_UIManager != nullptr)
            m_UIManager->ShowBallUnlockObject();
        break;
    default:
        break;
    }
    // The hints the phase points with, as its content lists them.
    for (const int hint : step.Hints)
        ShowHint(hint, true);
}

void Tutorial::OnTutorialStepComplete(TutorialStep::e_Objective objective)
{
    // This is not repeated after a restart; the beginning of the ClaimDailyReward phase then makes
    // the reward claimable, unless it was claimed in this run.
    if (objective == Objective::SummonBall_I && m_DailyRewardManager != nullptr)
        m_DailyRewardManager->SetClaimable(true);
    if (objective == Objective::PurchaseBall && m_UIManager != nullptr)
        m_UIManager->UnlockScreenButton(c_UpgradeScreen);
}

// The result is measured against the step's Requirement, so yes-or-no objectives give 1 or 0 and
// suit a requirement of 1. A manager that is not wired counts as no progress.
float Tutorial::CurrentProgress(TutorialStep::e_Objective objective) const
{
    const auto has = [](bool held) { return held ? 1.0f : 0.0f; };
    switch (objective) {
    case Objective::DestroyBlocks:
        return m_StatisticsManager != nullptr ? m_StatisticsManager->LifetimeBlocksDestroyed : 0.0f;
    case Objective::EarnCoins:
        return m_ResourceManager != nullptr ? m_ResourceManager->TotalMoneyEarnedThisRun : 0.0f;
    case Objective::SpendCoins:
        return m_ResourceManager != nullptr ? m_ResourceManager->TotalMoneySpentThisRun : 0.0f;
    case Objective::SummonBall:
        if (m_BallManager == nullptr || m_BallManager->SpawnLevel.empty())
            return 0.0f;
        // The highest single level counts, not the sum: levels 2, 5 and 1 give 5. The test above
        // matters because an empty list has no element to read.
        return static_cast<float>(*std::max_element(m_BallManager->SpawnLevel.begin(), m_BallManager->SpawnLevel.end()));
    case Objective::SummonBall_I:
        if (m_BallManager == nullptr || m_BallManager->SpawnLevel.empty())
            return 0.0f;
        // Looks at the first kind alone, so levels 2, 5 and 1 give 2.
        return static_cast<float>(m_BallManager->SpawnLevel.front());
    case Objective::ClaimDailyReward:
        return has(m_DailyRewardManager != nullptr && m_DailyRewardManager->ClaimedThisRun);
    case Objective::DiscoverItem:
        // One card above level 0 is enough, whichever it is.
        return has(m_CardManager != nullptr &&
                   std::any_of(m_CardManager->CardLevel.begin(), m_CardManager->CardLevel.end(), [](int level) { return level > 0; }));
    case Objective::EquipItem:
        // Only the first slot is looked at; a card in another slot does not count.
        return has(m_CardManager != nullptr && !m_CardManager->CardEquipSlotsData.empty() &&
                   m_CardManager->CardEquipSlotsData.front() != nullptr);
    case Objective::ReachLevel:
    // Both objectives read the level as it stands, so a target of 5 is met as soon as Level is 5.
    case Objective::CompleteLevel:
        return m_LevelManager != nullptr ? static_cast<float>(m_LevelManager->Level) : 0.0f;
    case Objective::PurchaseBall:
        // A single unlocked kind gives 0; the objective is met from the second one on.
        return has(m_BallManager != nullptr && m_BallManager->UnlockedBalls >= 2);
    default:
        return 0.0f;
    }
}
