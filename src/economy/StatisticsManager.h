#pragma once
// The play statistics: lifetime totals and the coins earned in the current level. One per
// scene; the resource manager adds to the totals and loads their saved values at wake.
// The timers (time played, time in level and in tutorial phase) and the analytics hand-over
// at a level completion come later.
#include "platform/Component.h"

class StatisticsManager : public Engine::Component {
public:
    float LifetimeCoinsEarned = 0.0f; // saved under "LFTM_CE"
    float LifetimeGemsEarned = 0.0f;  // saved under "LFTM_GE"
    float TotalIncomeInLevel = 0.0f;  // coins since the last level completion, not saved
};
