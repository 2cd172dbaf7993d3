#pragma once
// The skill bar's buttons. One per scene: Skills[i] is the button of the skill whose id is
// i. SortSkillOrder moves the levelled skills to the front of the bar, in array order.
//
// Lifecycle: the skill bar's builder fills Skills; at start the order is sorted once, and
// again whenever a card with a skill is equipped.
#include "platform/Component.h"

#include <vector>

class Skill;

class SkillManager : public Engine::Component {
public:
    std::vector<Skill*> Skills;

    void SortSkillOrder();

protected:
    void Start() override;
};
