#pragma once
// The achievements screen (screen 5): one row per achievement, the points label, the badge
// on its button, and the completion banner that slides in over the play field; wires the
// achievement manager to them. Static, no instances; called once by the scene builder.
struct GameSceneParts;

class AchievementsScreenBuilder {
public:
    AchievementsScreenBuilder() = delete;
    static void Build(const GameSceneParts& parts);
};
