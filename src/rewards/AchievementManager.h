#pragma once
// The achievements: one counter per achievement number (0..13), fed by the operations of
// the game. One per scene. For now it keeps the counters and their saved values ("AA" +
// id, a float); the rows, targets, claiming and the other saved values come later.
//
// Lifecycle: at wake the saved counters are read; every report adds to one counter and
// saves it at once.
#include "foundation/AchievementId.h"
#include "platform/Component.h"
#include "rewards/IAchievementManager.h"

#include <vector>

class AchievementManager : public Engine::Component, public IAchievementManager {
public:
    static constexpr int c_AchievementCount = c_AchievementIdCount;

    // Everything reported to each achievement since its last claim.
    std::vector<float> AchievementAttributes = std::vector<float>(c_AchievementCount, 0.0f);

    // Adds `value` to the counter of achievement `id` and saves it; an unknown id changes
    // nothing.
    void UpdateAchievement(int id, float value) override;
    void UpdateAchievement(AchievementId id, float value) { UpdateAchievement(static_cast<int>(id), value); }

    // Reads every saved counter (0 when missing).
    void LoadSavedValues();

protected:
    void Awake() override;
};
