#pragma once
// A skill button of the skill bar: fires its skill when ready, then stays disabled while its
// cooldown runs down (scaled time; the remaining whole seconds on the button and a radial
// overlay). Its level, cooldown and values come from the card that last showed it. The kinds
// (SkillStatModifier, SkillCriticalStrike, SkillMeteorBall, SkillBlackHole,
// SkillBlockMoneyBall) override ActivateSkill.
//
// Lifecycle: built by the skill bar's builder at scale 0 (hidden); a card's equip scales it
// to 1 and, when that tween completes, UpdateSkillEffect sets its level; nothing of it is
// saved, so every restart makes it ready.
#include "platform/Component.h"

namespace Engine {
class Button;
class Image;
class TextLabel;
} // namespace Engine
struct SkillData;
class IAchievementManager;
class ManaManager;

class Skill : public Engine::Component {
public:
    IAchievementManager* m_AchievementManager = nullptr;
    ManaManager* m_ManaManager = nullptr;
    const ::SkillData* SkillData = nullptr;
    float Cooldown = 0;
    int Level = 0;
    Engine::Image* m_Image = nullptr;
    Engine::Image* m_CooldownImage = nullptr;
    Engine::Button* m_Button = nullptr;
    Engine::TextLabel* m_CooldownValue = nullptr;

    // The card's tween that showed the button completed: icons, level and its cooldown.
    void UpdateSkillEffect(int Level);
    // The button's action.
    void SkillButton();
    bool IsReady() const { return m_SkillIsReady; }

    // Firings so far (the simulator's count).
    int TimesFired = 0;

protected:
    virtual void ActivateSkill() {}
    // The cooldown routine, started by the kinds.
    void StartSkillCooldown();

    bool m_SkillIsReady = true;
};
