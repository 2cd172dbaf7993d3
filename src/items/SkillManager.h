#pragma once
// The skill bar's buttons. One per scene: Skills[i] is the button of the skill whose id is
// i. SortSkillOrder moves the levelled skills to the front of the bar, in array order.
//
// Lifecycle: the skill bar's builder fills Skills; at start the order is sorted once, and
// again whenever a card with a skill is equipped. In development builds it offers scripts
// "ShowSkill ID LEVEL", which shows a button as a card's equip does. Every frame it shows the
// mana pool's display while at least one button is in view and hides it (scale 0) while
// none is: a player without a skill card has no use for mana.
#include "platform/Component.h"

#include <vector>

class Skill;

class SkillManager : public Engine::Component {
public:
    std::vector<Skill*> Skills;
    // The bar's row: the first button's centre and the step to the next, in canvas units.
    // With a step of 0 the buttons stay where they were built.
    float FirstButtonX = 0;
    float ButtonPitch = 0;
    // The mana pool's bar and labels, shown beside the buttons in view (optional).
    Engine::Transform* m_ManaDisplay = nullptr;

    void SortSkillOrder();
    // What a card's equip does once its tween is over: the button at full size, levelled.
    void ShowSkill(int id, int level);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Stands every button at its sibling place in the row.
    void LayOutRow();
    bool m_DebugRegistered = false;
};
