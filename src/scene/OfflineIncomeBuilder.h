#pragma once
// The offline income: its manager, wired to the economy, the clock, the tutorial and the
// levels, and its popup with the amount, the take button and the double button. Static, no
// instances; called once by the scene builder.
struct GameSceneParts;
class OfflineIncomeManager;

class OfflineIncomeBuilder {
public:
    OfflineIncomeBuilder() = delete;
    static OfflineIncomeManager& Build(const GameSceneParts& parts);
};
