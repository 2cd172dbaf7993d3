#pragma once
// The boosters: one booster per authored record with its widget over the play field (the
// remaining time; a press opens the information popup), the information popup and the
// booster manager. Static, no instances; called once by the scene builder.
struct GameSceneParts;
class BoosterManager;

class BoostersBuilder {
public:
    BoostersBuilder() = delete;
    static BoosterManager& Build(const GameSceneParts& parts);
};
