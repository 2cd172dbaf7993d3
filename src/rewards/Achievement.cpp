/*
 * Draws one achievement's state from the manager's counter and level, which the row reads but does
 * not change. A refresh picks the target for the current level, fills the labels and bar, and
 * hands the claimable state to ReadyToClaim(), which also raises the shared notification and the
 * one-time banner. A claim goes to the manager, which changes the counter and level and then calls
 * back into the refresh.
 */
#include "rewards/Achievement.h"

#include "content/AchievementsData.h"
#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "rewards/AchievementManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

using namespace Engine;

void Achievement::Start()
{
    const auto id = static_cast<std::size_t>(AchievementData->AchievementID);
    UpdateAchievement(m_AchievementManager->AchievementAttributes[id]);
}

void Achievement::UpdateAchievement(float currentProgress)
{
    const int id = AchievementData->AchievementID;
    const auto index = static_cast<std::size_t>(id);
    // Must hold at least one target: the clamp below and the completed branch both read the last
    // entry.
    const std::vector<float>& targets = AchievementData->ObjectiveLevel;
    const int levels = static_cast<int>(targets.size());
    const int level = m_AchievementManager->AchievementLevels[index];
    Level = level;

    // After the last claim the level equals the number of targets, so the description stays on the
    // final one: with 3 targets, level 3 reads index 2.
    const float shown = targets[static_cast<std::size_t>(std::clamp(level, 0, levels - 1))];
    m_Description->SetText(AchievementData->DescriptionFirstPart + " " + m_UIManager->FormatNumber(shown, false, 2) + " " +
                           AchievementData->DescriptionSecondPart);
    NumberFormatter& numbers = m_UIManager->formatter();
    m_GemValue->SetText(numbers.General(m_AchievementManager->AchievementGemReward));
    m_PointsValue->SetText(numbers.General(static_cast<float>(m_AchievementManager->AchievementPointsReward)));

    if (level < levels) {
        const float target = targets[static_cast<std::size_t>(std::max(level, 0))];
        // The label caps the counter at the target, so 130 of 100 reads as 100 / 100; the bar and
        // the claim check get the uncapped ratio.
        m_ObjectiveValue->SetText(m_UIManager->FormatNumber(std::clamp(currentProgress, 0.0f, target), false, 2) + " / " +
                                  m_UIManager->FormatNumber(target, false, 2));
        m_Slider->SetValue(currentProgress / target);
        m_ObjectiveCompleted->SetActive(false);
        ReadyToClaim(currentProgress / target >= 1.0f);
    } else {
        // With every level claimed the counter no longer matters: the last target stands on both
        // sides and the bar is full.
        const float target = targets.back();
        m_ObjectiveValue->SetText(numbers.General(target) + " / " + m_UIManager->FormatNumber(target, false, 2));
        m_Slider->SetValue(1.0f);
        m_ClaimButton->SetActive(false);
        m_ObjectiveCompleted->SetActive(true);
        if (m_Frame != nullptr) {
            m_Frame->SetSprite(m_InProgressSprite);
            m_Frame->SetColor(m_InProgressColor);
        }
    }
    // Read back from the bar rather than from the ratio; SortAchievements() compares it with
    // exactly 1 to find completed rows.
    CompletionValue = m_Slider->value();
}

void Achievement::ReadyToClaim(bool status)
{
    // The notification is left alone here because the rows share it and another one may still be
    // claimable.
    if (!status) {
        m_ClaimButton->SetActive(false);
        if (m_Frame != nullptr) {
            m_Frame->SetSprite(m_InProgressSprite);
            m_Frame->SetColor(m_InProgressColor);
        }
        return;
    }
    m_ClaimButton->SetActive(true);
    if (m_Frame != nullptr) {
        m_Frame->SetSprite(m_ReadyToClaimSprite);
        m_Frame->SetColor(m_ReadyToClaimColor);
    }
    // A claim switches this off before its own refresh, so a surplus can switch it on again: with
    // targets 10 and 20, claiming at 35 leaves 25, which covers the next.
    if (m_AchievementManager->AchievementNotification != nullptr)
        m_AchievementManager->AchievementNotification->SetActive(true);
    const int id = AchievementData->AchievementID;
    const auto index = static_cast<std::size_t>(id);
    // Clearing and saving the flag keeps later refreshes and restarts from repeating the banner;
    // the manager sets it again after a claim.
    if (m_AchievementManager->AchievementCelebrationIsReady[index]) {
        m_UIManager->AchievementCompleted(id);
        m_AchievementManager->AchievementCelebrationIsReady[index] = false;
        SavedKeys::AchievementCelebrationReady.Set(index, 0);
    }
}

void Achievement::ClaimButton() { m_AchievementManager->AchievementClaimed(AchievementData->AchievementID); }

void Achievement::CheckWiring(Wiring& wiring) const
{
    // m_Frame is not required, since each use of it checks for null.
    wiring.Require("Achievement", "AchievementData", AchievementData);
    wiring.Require("Achievement", "m_AchievementManager", m_AchievementManager);
    wiring.Require("Achievement", "m_UIManager", m_UIManager);
    wiring.Require("Achievement", "m_Description", m_Description);
    wiring.Require("Achievement", "m_ObjectiveValue", m_ObjectiveValue);
    wiring.Require("Achievement", "m_GemValue", m_GemValue);
    wiring.Require("Achievement", "m_PointsValue", m_PointsValue);
    wiring.Require("Achievement", "m_Slider", m_Slider);
    wiring.Require("Achievement", "m_ClaimButton", m_ClaimButton);
    wiring.Require("Achievement", "m_ObjectiveCompleted", m_ObjectiveCompleted);
}
