#pragma once
// The shop screen (screen 3): the daily reward box with its claim button and "claimed" mark,
// and the piggy bank's panel (its total, the bar to the cap, the value multiplier and the
// full badge), with the daily reward manager behind the box. Static, no instances; called
// once by the scene builder.
struct GameSceneParts;
class DailyRewardManager;

class ShopScreenBuilder {
public:
    ShopScreenBuilder() = delete;
    static DailyRewardManager& Build(const GameSceneParts& parts);
};
