#pragma once
// The shop screen (screen 3): the daily reward box at the top (the gems with their icon, the
// claim button, the "claimed" stamp and the line saying when the next reward comes), with
// the daily reward manager behind it, and under it the piggy bank's panel (PiggyBankPanel).
// Static, no instances; called once by the scene builder.
struct GameSceneParts;
class DailyRewardManager;

class ShopScreenBuilder {
public:
    ShopScreenBuilder() = delete;
    static DailyRewardManager& Build(const GameSceneParts& parts);

    // Canvas units of the daily reward box, from the top of the screen's content.
    static constexpr float DailyRewardHeight = 330.0f;
};
