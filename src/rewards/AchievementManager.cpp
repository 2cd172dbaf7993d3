#include "rewards/AchievementManager.h"

#include "platform/PlayerPrefs.h"

#include <cstddef>

using Engine::PlayerPrefs;

void AchievementManager::Awake() { LoadSavedValues(); }

void AchievementManager::LoadSavedValues()
{
    for (std::size_t id = 0; id < AchievementAttributes.size(); ++id)
        AchievementAttributes[id] = PlayerPrefs::GetFloat(CounterKey(static_cast<int>(id)), 0.0f);
}

void AchievementManager::UpdateAchievement(int id, float value)
{
    if (id < 0 || static_cast<std::size_t>(id) >= AchievementAttributes.size())
        return;
    float& counter = AchievementAttributes[static_cast<std::size_t>(id)];
    counter += value;
    PlayerPrefs::SetFloat(CounterKey(id), counter);
}
