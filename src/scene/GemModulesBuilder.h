#pragma once
// The gem modules' tab of the upgrade screen (screen 2): the gem module slots, wired into the module manager.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;

class GemModulesBuilder {
public:
    GemModulesBuilder() = delete;
    static void Build(const GameSceneParts& parts);
};
