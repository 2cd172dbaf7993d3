#pragma once
// The platform services the player sees: sign-in, the leaderboard screen and the
// cross-promotion link on the options page. For now nothing is built.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;

class ServicesBuilder {
public:
    ServicesBuilder() = delete;
    static void Build(GameSceneParts& parts);
};
