#include "rewards/AchievementManager.h"

#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"

#include <cstddef>

void AchievementManager::CheckWiring(Wiring& /*wiring*/) const {}

void AchievementManager::Awake() { LoadSavedValues(); }

void AchievementManager::Start() {}

void AchievementManager::AchievementClaimed(int /*id*/) {}

void AchievementManager::SortAchievements() {}

void AchievementManager::LoadSavedValues()
{
    for (std::size_t id = 0; id < AchievementAttributes.size(); ++id)
        AchievementAttributes[id] = SavedKeys::AchievementAttribute.Get(id);
}

void AchievementManager::UpdateAchievement(int id, float value)
{
    if (id < 0 || static_cast<std::size_t>(id) >= AchievementAttributes.size())
        return;
    float& counter = AchievementAttributes[static_cast<std::size_t>(id)];
    counter += value;
    SavedKeys::AchievementAttribute.Set(static_cast<std::size_t>(id), counter);
}
