#pragma once
// The skill that summons a block-money ball into the play field (see SkillSummon); its template
// is the one the summoned balls' templates make for the block-money ball's record.
//
// Lifecycle: built by the skill bar's builder for a BlockMoneyBall skill.
#include "items/SkillSummon.h"

class SkillBlockMoneyBall : public SkillSummon {
public:
    Engine::Template m_BlockMoneyBall;

protected:
    const Engine::Template& BallTemplate() const override { return m_BlockMoneyBall; }
};
