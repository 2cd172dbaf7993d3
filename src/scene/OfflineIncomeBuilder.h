#pragma once
// The offline income: its manager, wired to the economy, the clock, the tutorial, the
// levels and the rewarded videos (whose manager it adds beside the ad offers), and its popup
// with the time away, the amount, the take button and the double button. Static, no
// instances; called once by the scene builder after the prestige's builder.
struct GameSceneParts;
class OfflineIncomeManager;

class OfflineIncomeBuilder {
public:
    OfflineIncomeBuilder() = delete;
    static OfflineIncomeManager& Build(const GameSceneParts& parts);
};
