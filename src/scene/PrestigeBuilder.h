#pragma once
// The prestige: the player manager's collaborators, the prestige popup with its fragment bar, bonus and button, the button that opens it, and the reset image that swells before the reload.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;

class PrestigeBuilder {
public:
    PrestigeBuilder() = delete;
    static void Build(const GameSceneParts& parts);
};
