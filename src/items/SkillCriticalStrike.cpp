/*
 * Adds m_Effect through the modifier manager, waits, and removes the same member before the
 * cooldown starts. The button stays not ready throughout, so no press refills m_Effect while it is
 * applied.
 */
#include "items/SkillCriticalStrike.h"

#include "content/CardsData.h"
#include "foundation/ModifierManager.h"

using namespace Engine;

void SkillCriticalStrike::ActivateSkill()
{
    m_Duration = AtLevel(SkillData->DurationLevel);
    m_Effect = SkillData->StatEffect;
    m_Effect.Value = AtLevel(SkillData->PrimaryEffectLevel);
    StartCoroutine(Boost());
}

Routine SkillCriticalStrike::Boost()
{
    ModifierManager::AddEffect(m_Effect);
    co_await WaitForSecondsRealtime(m_Duration);
    ModifierManager::RemoveEffect(m_Effect);
    StartSkillCooldown();
}
