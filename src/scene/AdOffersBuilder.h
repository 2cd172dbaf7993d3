#pragma once
// The timed ad offers: the offer box over the play field, its popup and the manager's
// authored values. For now nothing is built beyond the manager the prestige's builder made.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;

class AdOffersBuilder {
public:
    AdOffersBuilder() = delete;
    static void Build(GameSceneParts& parts);
};
