#pragma once
// The skill that summons a meteor into the play field (see SkillSummon); its template
// is the one the summoned balls' templates make for the meteor's record.
//
// Lifecycle: built by the skill bar's builder for a MeteorBall skill.
#include "items/SkillSummon.h"

class SkillMeteorBall : public SkillSummon {
public:
    Engine::Template m_MeteorBall;

protected:
    const Engine::Template& BallTemplate() const override { return m_MeteorBall; }
};
