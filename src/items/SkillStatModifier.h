#pragma once
// The timed stat boost: firing applies the skill's effect at its level's value for its
// level's duration (real seconds, whatever the time scale), has the roster recalculate its
// balls, turns the icon yellow and pulses the active indicator; when the duration ends it
// all goes back and the cooldown starts.
//
// Lifecycle: built by the skill bar's builder for a StatModifier skill. A boost under way
// keeps its effect even when the card is unequipped, until its duration ends.
#include "foundation/StatEffect.h"
#include "items/Skill.h"
#include "platform/Vector.h"

namespace Engine {
class GameObject;
}
namespace Vantor::Gameplay::Balls {
class BallManager;
}

class SkillStatModifier : public Skill {
public:
    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    float m_Duration = 0;
    Engine::GameObject* m_ActiveIndicator = nullptr; // hidden until a boost runs

    // The icon while the boost runs, and the indicator's pulse.
    static constexpr Engine::Color c_ActiveColor{1.0f, 0.92f, 0.016f, 1.0f};
    static constexpr float c_PulseScale = 1.6f;
    static constexpr float c_PulseSeconds = 0.75f;

    // The effect applied now (the record's, at the level's value); known by its address.
    const StatEffect& activeEffect() const { return m_Effect; }

protected:
    void ActivateSkill() override;
    bool FiresAtLevelZero() const override { return false; }

private:
    Engine::Routine Boost();
    StatEffect m_Effect;
};
