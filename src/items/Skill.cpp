/*
 * Takes a skill button from ready through firing to cooling down and back. A press clears
 * m_SkillIsReady and calls the kind's ActivateSkill; further presses are refused until the
 * SkillCooldown routine sets the flag again. The kind itself has to call StartSkillCooldown, at
 * once or after its boost, or the button stays disabled. Level, set by UpdateSkillEffect, selects
 * the entry AtLevel takes from the record's lists.
 */
#include "items/Skill.h"

#include "content/CardsData.h"
#include "foundation/AchievementId.h"
#include "interface/DisplaySettings.h"
#include "interface/IAudioManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Vector.h"
#include "platform/Time.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "rewards/IAchievementManager.h"

#include <cmath>
#include <string>

using namespace Engine;

namespace {
constexpr float c_FireVolume = 0.8f;
} // namespace

void Skill::UpdateSkillEffect(int level)
{
    if (m_Image != nullptr && SkillImage.HasPicture())
        m_Image->SetSprite(SkillImage);
    if (m_CooldownImage != nullptr && SkillCooldownImage.HasPicture())
        m_CooldownImage->SetSprite(SkillCooldownImage);
    // Set before the lookup below, because AtLevel reads the member Level and not this argument.
    Level = level;
    if (SkillData != nullptr)
        Cooldown = AtLevel(SkillData->CooldownLevel);
}

// Levels count from 1: with the list {30, 25, 20}, level 2 gives 25, while levels 0 and 4 give 0.
float Skill::AtLevel(const std::vector<float>& perLevel) const
{
    if (Level < 1 || static_cast<std::size_t>(Level) > perLevel.size())
        return 0.0f;
    return perLevel[static_cast<std::size_t>(Level - 1)];
}

void Skill::SkillButton()
{
    if (!m_SkillIsReady) {
        Debug::Log(c_NotReady);
        return;
    }
    if (Level == 0 && !FiresAtLevelZero())
        return;
    // Not ready before the kind acts: a cooldown of a second or less that the kind starts
    // at once makes it ready again at once.
    m_SkillIsReady = false;
    if (m_Button != nullptr)
        m_Button->SetInteractable(false);
    ++TimesFired;
    ActivateSkill();
    if (m_AudioManager != nullptr && m_AudioManager->AudioLibrary.SkillFire)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.SkillFire, c_FireVolume);
    if (m_AchievementManager != nullptr)
        m_AchievementManager->UpdateAchievement(AchievementId::SkillsFired, 1.0f);
}

void Skill::StartSkillCooldown() { StartCoroutine(SkillCooldown()); }

Routine Skill::SkillCooldown()
{
    // The time left is a local copy, so a level set during the cooldown changes the overlay's
    // divisor but not the wait.
    float countdown = Cooldown;
    // Stops at one second or less: a cooldown of 10 drains the overlay to about a tenth, then
    // clears it.
    while (countdown > 1.0f) {
        if (m_CooldownImage != nullptr)
            m_CooldownImage->SetFillAmount(Mathf::Clamp01(countdown / Cooldown));
        countdown -= Time::deltaTime();
        if (m_CooldownValue != nullptr)
            m_CooldownValue->SetText(std::to_string(static_cast<long>(std::lround(countdown))));
        co_await WaitForEndOfFrame{};
    }
    // Ready: the icon bounces out and back, unless the player asked for a still interface.
    if (m_Image != nullptr && !DisplaySettings::Current().ReducedMotion)
        Tweens::Service()
            .Scale(m_Image->transform(), c_ReadyScale, c_ReadyBounceSeconds)
            .SetEase(Ease::OutBounce)
            .SetLoops(2);
    if (m_CooldownImage != nullptr)
        m_CooldownImage->SetFillAmount(0.0f);
    m_SkillIsReady = true;
    if (m_Button != nullptr)
        m_Button->SetInteractable(true);
    if (m_CooldownValue != nullptr)
        m_CooldownValue->SetText("");
}
