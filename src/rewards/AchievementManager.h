#pragma once
// The achievements: one counter per achievement number (0..13), fed by the operations of
// the game. One per scene. For now it only keeps the counters; the rows, targets, claiming
// and the saved counters come later.
#include "platform/Component.h"

#include <vector>

class AchievementManager : public Engine::Component {
public:
    static constexpr int c_AchievementCount = 14;

    // Everything reported to each achievement since its last claim.
    std::vector<float> AchievementAttributes = std::vector<float>(c_AchievementCount, 0.0f);

    // Adds `value` to the counter of achievement `id`; an unknown id changes nothing.
    void UpdateAchievement(int id, float value);
};
