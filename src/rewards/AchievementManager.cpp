#include "rewards/AchievementManager.h"

#include <cstddef>

void AchievementManager::UpdateAchievement(int id, float value)
{
    if (id < 0 || static_cast<std::size_t>(id) >= AchievementAttributes.size())
        return;
    AchievementAttributes[static_cast<std::size_t>(id)] += value;
}
