#pragma once
// The saved game's loader, PlayerData, wired to every manager it fills and to the player
// manager whose prestige ends with its run reset. Static, no instances; called by the scene
// builder after every other part, so that the loader's wake comes after every manager's.
struct GameSceneParts;
class PlayerData;

class SavedGameBuilder {
public:
    SavedGameBuilder() = delete;
    static PlayerData& Build(const GameSceneParts& parts);
};
