#pragma once
// The prestige: the player manager's collaborators (the ad offers, the
// roster's unlock order, the clock), the prestige popup's managers, the status bar's gold
// cell that opens the popup, and over everything the input blocker and the reset image that
// swells before the reload. Static, no instances; called once by the scene builder.
struct GameSceneParts;

class PrestigeBuilder {
public:
    PrestigeBuilder() = delete;
    static void Build(const GameSceneParts& parts);
};
