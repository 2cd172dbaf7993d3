#pragma once
// The saved game as a whole: for now the run reset that a prestige ends with. One per
// scene. The reset deletes every key of the current run from the preference store, as the
// table of saved keys (SavedKeys) marks each row (deleted, or deleted only for a prestige),
// and touches nothing else in the store or in memory: the scene reload that follows
// rebuilds every manager from what is left. Per-item keys are deleted for every item of
// the authored counts below, which the scene builder sets.
//
// Lifecycle: created and given its counts by the scene builder; it holds no saved value.
// The loading of the saved game at scene creation is still each manager's own wake.
#include "platform/Component.h"

struct SavedKey;

class PlayerData : public Engine::Component {
public:
    // Authored item counts behind the per-item keys the run reset deletes.
    int BallKindCount = 0;          // kinds of ball: "BU", "B..SPWN", "B..SPD", "B..DMG"
    int CoinModuleLevelCount = 0;   // coin module level slots: "CML"

    // Deletes the run's keys; `IsPrestigeReset` also deletes those marked for a prestige
    // only (the player level, the coin modules and their upgrade count).
    void ResetSpecificPreferences(bool IsPrestigeReset);

    // How many items a per-item row of the table covers here; -1 for a row whose items the
    // run reset never deletes (it has no count).
    int ItemCount(const SavedKey& row) const;
};
