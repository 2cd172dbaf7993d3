/*
 * Carries a boost through as one coroutine: what it applies before the wait it takes back
 * afterwards, and then it starts the cooldown. Duration and value are read at firing, so a level
 * set during the boost counts from the next one.
 */
#include "items/SkillStatModifier.h"

#include "content/CardsData.h"
#include "foundation/ModifierManager.h"
#include "interface/DisplaySettings.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/Image.h"
#include "roster/BallManager.h"

using namespace Engine;

void SkillStatModifier::ActivateSkill()
{
    m_Duration = AtLevel(SkillData->DurationLevel);
    m_Effect = SkillData->StatEffect;
    m_Effect.Value = AtLevel(SkillData->PrimaryEffectLevel);
    StartCoroutine(Boost());
}

Routine SkillStatModifier::Boost()
{
    ModifierManager::AddEffect(m_Effect);
    // Recalculated after the effect is added, and again after it is removed, so that the balls'
    // stats follow the change.
    if (m_BallManager != nullptr)
        m_BallManager->CalculateBallStats();
    if (m_Image != nullptr)
        m_Image->SetColor(c_ActiveColor);
    if (m_ActiveIndicator != nullptr) {
        m_ActiveIndicator->SetActive(true);
        if (!DisplaySettings::Current().ReducedMotion)
            Tweens::Service()
                .Scale(m_ActiveIndicator->transform(), c_PulseScale, c_PulseSeconds)
                .SetEase(Ease::InOutBack)
                .SetLoops(-1);
    }

    co_await WaitForSecondsRealtime(m_Duration);

    ModifierManager::RemoveEffect(m_Effect);
    if (m_BallManager != nullptr)
        m_BallManager->CalculateBallStats();
    if (m_Image != nullptr)
        m_Image->SetColor(Color::White());
    if (m_ActiveIndicator != nullptr) {
        // The pulse loops without end, so it is killed before the scale is reset; otherwise it
        // would go on scaling the indicator.
        Tweens::Service().Kill(*m_ActiveIndicator);
        m_ActiveIndicator->transform().SetLocalScale(1.0f);
        m_ActiveIndicator->SetActive(false);
    }
    StartSkillCooldown();
}
