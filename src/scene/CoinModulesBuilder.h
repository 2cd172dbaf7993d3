#pragma once
// The coin modules' tab of the upgrade screen (screen 2): the ten tier views with their four module slots each, wired into the module manager.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;

class CoinModulesBuilder {
public:
    CoinModulesBuilder() = delete;
    static void Build(const GameSceneParts& parts);
};
