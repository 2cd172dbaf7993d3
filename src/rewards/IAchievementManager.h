#pragma once
// What the managers that feed the achievements call on them: one report of progress.
// AchievementManager is the one implementation; the managers below the rewards hold it
// through this face, so reporting does not mean seeing the achievements' rows and claims.
#include "foundation/AchievementId.h"

class IAchievementManager {
public:
    // Adds `value` to the counter of achievement `id`.
    virtual void UpdateAchievement(int id, float value) = 0;
    void UpdateAchievement(AchievementId id, float value) { UpdateAchievement(static_cast<int>(id), value); }

protected:
    ~IAchievementManager() = default;
};
