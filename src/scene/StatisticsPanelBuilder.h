#pragma once
// The player's lifetime figures on the profile page of the player screen, under the perks
// card: UI/Screens/PlayerScreen/Content/Tabs/Tab0/Statistics, its title and one tile per
// figure in two columns (TimePlayed, LevelsCompleted, CoinsEarned, CoinsPerMinute,
// GemsEarned, BlocksDestroyed, Prestiges, AchievementPoints), each with its Caption and its
// Value. The panel that fills the values is UI/StatisticsPanel.
// Static, no instances; called once by the scene builder, after the perks' builder.
struct GameSceneParts;
class StatisticsPanel;

class StatisticsPanelBuilder {
public:
    StatisticsPanelBuilder() = delete;
    static StatisticsPanel& Build(const GameSceneParts& parts);
};
