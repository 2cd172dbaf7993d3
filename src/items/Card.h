#pragma once
// One card of the collection on the card screen: its picture, rarity frame, level, the
// locked and unlocked looks and the focus shown while it is equipped. Pressing an owned card
// opens the card information panel; the panel's equip button (and a slot's unequip button)
// toggle it in or out of a slot, which applies or withdraws its effect at the level of that
// moment and scales its skill's button into or out of the skill bar.
//
// Lifecycle: built by the card screen's builder, bound to its record by the card manager at
// wake; UpdateCard shows each level the manager gives it; EquipCard runs on presses and on
// the loader's re-equips.
#include "foundation/StatEffect.h"
#include "platform/Component.h"
#include "platform/ui/Sprite.h"

namespace Engine {
class GameObject;
class Image;
class TextLabel;
} // namespace Engine
struct CardData;
class CardManager;
class IUIManager;
class Skill;
class SkillManager;

class Card : public Engine::Component {
public:
    CardManager* m_CardManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    SkillManager* m_SkillManager = nullptr;
    Engine::Image* m_CardImage = nullptr;
    Engine::Image* m_CardFrame = nullptr;
    Engine::TextLabel* m_CardLevel = nullptr;
    Engine::GameObject* m_ActiveSkill = nullptr;
    Engine::GameObject* m_CardLocked = nullptr;
    Engine::GameObject* m_CardUnlocked = nullptr;
    Engine::GameObject* m_EquippedFocus = nullptr;

    const ::CardData* CardData = nullptr;
    Engine::Sprite Picture; // the record's picture, found by the builder
    int CardLevel = 0; // 0 = locked
    bool IsEquipped = false;

    // Shows level `lvl` (picture, frame, "LVL " + level, the unlocked look once above 0).
    void UpdateCard(int lvl);
    // Toggles the card in or out of a slot; `IsAutomated` (the loader) floats no message.
    void EquipCard(bool IsAutomated);
    // The card's button: an owned card opens the card information panel.
    void ShowCardInfo();

    // The effect handed to the modifier manager: the record's, at the level of the last equip.
    const ::StatEffect& AppliedEffect() const { return m_Effect; }

    // Played when a locked card is pressed / when the skill limit refuses an equip (a short
    // swell); counted so that tests and scripts see them.
    int LockAnimPlays = 0;
    int SkillCountAnimPlays = 0;

private:
    void UpdateCardEffect();
    void UpdateCardEquipStatus();
    void PlayLockAnim();
    void PlaySkillCountAnim();
    void Pulse();
    // The skill bar's button of the card's skill, or null (a passive card, no such button).
    Skill* SkillButton() const;
    // Scales the skill's button into (1) or out of (0) the bar; the scale-in gives it the
    // card's level when it ends.
    void ScaleSkill(Skill& skill, float scale);

    ::StatEffect m_Effect;
};
