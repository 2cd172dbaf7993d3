#pragma once
// Lays out one row of the achievements screen: the frame, the description, the progress bar
// with "progress / target", the gems and points a claim pays, the claim button and the
// completed mark, and wires them into the row's Achievement. Static, no instances; called
// by the achievements screen's builder once per achievement.
#include "platform/Vector.h"

struct AchievementData;
struct GameSceneParts;
class Achievement;
namespace Engine {
class Transform;
}

class AchievementRowView {
public:
    AchievementRowView() = delete;
    static constexpr float c_Height = 92.0f;

    // The row `Achievement<id>` of `data` in `list`, `width` wide.
    static Achievement& Build(const GameSceneParts& parts, Engine::Transform& list, const AchievementData& data, float width);
};
