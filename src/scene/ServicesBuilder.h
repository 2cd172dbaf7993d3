#pragma once
// The platform services the player sees and the ones started with the scene: the game
// services opened on the local profile and signed in at start (GooglePlayServices), the
// second analytics service's bootstrap, the leaderboard's screen (a popup), the sign-in and
// leaderboard buttons in the title row of the profile page's statistics card, and the
// cross-promotion button ("More games") at the end of the options page's version line.
// Static, no instances; called once by the scene builder, after the restart card's.
#include "platform/Vector.h"

struct GameSceneParts;

class ServicesBuilder {
public:
    ServicesBuilder() = delete;
    static void Build(GameSceneParts& parts);

    static constexpr Engine::Vector2 c_ButtonSize{250.0f, 64.0f};
    static constexpr float c_TitleRowHeight = 80.0f; // the statistics card's title row
};
