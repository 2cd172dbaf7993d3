#include "rewards/AchievementManager.h"

#include "content/AchievementsData.h"
#include "economy/ResourceManager.h"
#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/IAudioManager.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "rewards/Achievement.h"
#include "tutorial/ITutorial.h"

#include <cstddef>

namespace {
// The achievements button shows at start once the tutorial has passed this phase.
constexpr int c_ButtonPhase = 6;
} // namespace

void AchievementManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("AchievementManager", "m_Tutorial", m_Tutorial);
    if (Achievements.empty())
        return; // counters only: nothing to pay or show
    wiring.Require("AchievementManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("AchievementManager", "m_UIManager", m_UIManager);
    wiring.Require("AchievementManager", "AchievementNotification", AchievementNotification);
}

void AchievementManager::Start()
{
    // Every row refreshes now, shown or not (its screen opens later): a level that became
    // claimable before shows its banner if it has not been celebrated yet.
    for (Achievement* row : Achievements)
        if (row != nullptr)
            row->UpdateAchievement(AchievementAttributes[static_cast<std::size_t>(row->AchievementData->AchievementID)]);
    if (AchievementsButton != nullptr && m_Tutorial != nullptr &&
        (m_Tutorial->TutorialPhase > c_ButtonPhase || m_Tutorial->TutorialIsCompleted))
        AchievementsButton->SetActive(true);
}

Achievement* AchievementManager::Row(int id) const
{
    const auto index = static_cast<std::size_t>(id);
    return id >= 0 && index < Achievements.size() ? Achievements[index] : nullptr;
}

void AchievementManager::UpdateAchievement(int id, float value)
{
    if (id < 0 || static_cast<std::size_t>(id) >= AchievementAttributes.size())
        return;
    const auto index = static_cast<std::size_t>(id);
    float& counter = AchievementAttributes[index];
    counter += value;
    SavedKeys::AchievementAttribute.Set(index, counter);
    if (Achievement* row = Row(id))
        row->UpdateAchievement(counter);
}

bool AchievementManager::IsClaimable(int id) const
{
    const Achievement* row = Row(id);
    if (row == nullptr || row->AchievementData == nullptr)
        return false;
    const auto index = static_cast<std::size_t>(id);
    const std::vector<float>& targets = row->AchievementData->ObjectiveLevel;
    const int level = AchievementLevels[index];
    return level >= 0 && level < static_cast<int>(targets.size()) &&
           AchievementAttributes[index] >= targets[static_cast<std::size_t>(level)];
}

void AchievementManager::AchievementClaimed(int id)
{
    // The claim button shows only while the level is claimable; a second press in the same
    // frame, or a claim asked for otherwise, pays nothing.
    if (!IsClaimable(id))
        return;
    const auto index = static_cast<std::size_t>(id);
    const Achievement& row = *Row(id);
    m_ResourceManager->AddGems(AchievementGemReward, true);
    if (AchievementNotification != nullptr)
        AchievementNotification->SetActive(false);

    AchievementAttributes[index] -= row.AchievementData->ObjectiveLevel[static_cast<std::size_t>(AchievementLevels[index])];
    SavedKeys::AchievementAttribute.Set(index, AchievementAttributes[index]);
    AchievementLevels[index] += 1;
    SavedKeys::AchievementLevel.Set(index, AchievementLevels[index]);
    // The surplus may cover the next target at once; the banner waits for the next report.
    UpdateAchievement(id, 0.0f);

    AchievementPoints += AchievementPointsReward;
    SavedKeys::AchievementPoints.Set(AchievementPoints);
    m_UIManager->UpdateAchievementPoints();
    AchievementCelebrationIsReady[index] = true;
    SavedKeys::AchievementCelebrationReady.Set(index, 1);
    if (m_AudioManager != nullptr)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.AchievementClaimed, 1.0f);
    SortAchievements();
}

void AchievementManager::SortAchievements()
{
    // Each row moves in turn, so a later move shifts the ones before it: claimable rows
    // gather near the top, fully claimed ones go first, untouched ones sink.
    for (Achievement* row : Achievements) {
        if (row == nullptr)
            continue;
        Engine::Transform& place = row->transform();
        const int levels = static_cast<int>(row->AchievementData->ObjectiveLevel.size());
        if (row->CompletionValue == 1.0f && row->Level == levels)
            place.SetAsFirstSibling();
        else
            place.SetSiblingIndex(static_cast<int>((1.0f - row->CompletionValue) * 10.0f));
    }
}
