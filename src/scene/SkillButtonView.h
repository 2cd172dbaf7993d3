#pragma once
// One round button of the skill bar, of the class its skill's kind names, wired to the
// managers it fires through: the icon, the radial cooldown overlay over it, the seconds
// label and the pulsing ring of a running boost. Built hidden (scale 0); the summoning kinds
// get the template of their ball. Static, no instances; called by the skill bar's builder.
#include "platform/Vector.h"

namespace Engine {
class Transform;
}
struct GameSceneParts;
struct SkillData;
class Skill;

class SkillButtonView {
public:
    SkillButtonView() = delete;
    static constexpr float c_Size = 112.0f; // canvas units, the button's diameter

    static Skill& Build(const GameSceneParts& parts, Engine::Transform& bar, const SkillData& record,
                        Engine::Vector2 centre);
};
