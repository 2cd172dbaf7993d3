#pragma once
// The face of the saved game that the prestige calls: the run reset that deletes the keys of
// the current run from the store. PlayerData implements it; the player manager holds it.
class IPlayerData {
public:
    // Deletes the run's keys; `IsPrestigeReset` also deletes those marked for a prestige only.
    virtual void ResetSpecificPreferences(bool IsPrestigeReset) = 0;

protected:
    ~IPlayerData() = default;
};
