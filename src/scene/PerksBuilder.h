#pragma once
// The perks: the offer popup with its row of three perk cards, the notice that an offer is
// waiting, the list of owned perks on the player screen's profile page, and the perk manager
// behind them. Static, no instances; called once by the scene builder.
struct GameSceneParts;
class PerkManager;

class PerksBuilder {
public:
    PerksBuilder() = delete;
    static PerkManager& Build(const GameSceneParts& parts);
};
