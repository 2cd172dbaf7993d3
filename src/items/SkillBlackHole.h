#pragma once
// The skill that summons a black hole into the play field (see SkillSummon); its template
// is the one the summoned balls' templates make for the black hole's record.
//
// Lifecycle: built by the skill bar's builder for a BlackHole skill.
#include "items/SkillSummon.h"

class SkillBlackHole : public SkillSummon {
public:
    Engine::Template m_BlackHoleBall;

protected:
    const Engine::Template& BallTemplate() const override { return m_BlackHoleBall; }
};
