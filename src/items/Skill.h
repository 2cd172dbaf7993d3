#pragma once
// A skill button of the skill bar: fires its skill when ready, then stays disabled while its
// cooldown runs down (scaled time; the remaining whole seconds on the button and a radial
// overlay). Its level, cooldown and values come from the card that last showed it. The kinds
// (SkillStatModifier, SkillCriticalStrike, SkillMeteorBall, SkillBlackHole,
// SkillBlockMoneyBall) override ActivateSkill.
//
// Lifecycle: built by the skill bar's builder at scale 0 (hidden); a card's equip scales it
// to 1 and, when that tween completes, UpdateSkillEffect sets its level; nothing of it is
// saved, so every restart makes it ready. Its running boost and cooldown are routines of the
// button: they go on while it is hidden, and end with the scene.
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class TextLabel;
} // namespace Engine
struct SkillData;
class IAchievementManager;
class IAudioManager;
class ManaManager;

class Skill : public Engine::Component {
public:
    IAchievementManager* m_AchievementManager = nullptr;
    ManaManager* m_ManaManager = nullptr; // not spent: firing costs no mana
    IAudioManager* m_AudioManager = nullptr; // the firing sound; none in a silent scene
    const ::SkillData* SkillData = nullptr;
    // The record's pictures, found by the builder: set on the button when a card levels it.
    Engine::Sprite SkillImage;
    Engine::Sprite SkillCooldownImage;
    float Cooldown = 0;
    int Level = 0;
    Engine::Image* m_Image = nullptr;
    Engine::Image* m_CooldownImage = nullptr;
    Engine::Button* m_Button = nullptr;
    Engine::TextLabel* m_CooldownValue = nullptr;

    // What the log says when a press reaches a skill that is cooling down.
    static constexpr const char* c_NotReady = "Skill is not ready";
    // The icon's bounce when the skill is ready again.
    static constexpr float c_ReadyScale = 1.25f;
    static constexpr float c_ReadyBounceSeconds = 0.5f;

    // The card's tween that showed the button completed: icons, level and its cooldown.
    void UpdateSkillEffect(int Level);
    // The button's action.
    void SkillButton();
    bool IsReady() const { return m_SkillIsReady; }

    // Firings so far (the simulator's count).
    int TimesFired = 0;

protected:
    virtual void ActivateSkill() {}
    // Whether a press before the card set a level does anything: a summon fires (with no
    // cooldown), a timed skill has no values yet and ignores it.
    virtual bool FiresAtLevelZero() const { return true; }
    // The cooldown routine, started by the kinds.
    void StartSkillCooldown();
    // Entry Level - 1 of one of the record's per-level lists (0 before a level or past its end).
    float AtLevel(const std::vector<float>& perLevel) const;

    bool m_SkillIsReady = true;

private:
    Engine::Routine SkillCooldown();
};
