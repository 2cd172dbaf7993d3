#pragma once
// The timed critical-strike boost: firing applies the skill's effect (a critical-strike
// stat) at its level's value for its level's duration in real seconds, then withdraws it
// and starts the cooldown. The balls read the critical strikes at every hit, so nothing is
// recalculated, and the button shows no sign of the boost.
//
// Lifecycle: built by the skill bar's builder for a CriticalStrike skill.
#include "foundation/StatEffect.h"
#include "items/Skill.h"

class SkillCriticalStrike : public Skill {
public:
    float m_Duration = 0;

    const StatEffect& activeEffect() const { return m_Effect; }

protected:
    void ActivateSkill() override;
    bool FiresAtLevelZero() const override { return false; }

private:
    Engine::Routine Boost();
    StatEffect m_Effect;
};
