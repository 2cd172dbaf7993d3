#include "items/Skill.h"

#include "content/CardsData.h"

// Firing and the cooldown come with the skill bar.
void Skill::UpdateSkillEffect(int level) { Level = level; }
void Skill::SkillButton() {}
void Skill::StartSkillCooldown() {}
