#include "items/SkillManager.h"

#include "items/Skill.h"

// The order of the bar comes with the skill bar.
void SkillManager::Start() { SortSkillOrder(); }
void SkillManager::SortSkillOrder() {}
