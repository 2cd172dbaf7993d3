#pragma once
// The player's lifetime figures on the profile page of the player screen, under the perks
// card: time played, coins and gems earned, blocks destroyed, levels completed, prestiges.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;

class StatisticsPanelBuilder {
public:
    StatisticsPanelBuilder() = delete;
    static void Build(const GameSceneParts& parts);
};
