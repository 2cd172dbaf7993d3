/*
 * Equips and unequips a card while keeping the manager's slots, the saved state, the stat modifier
 * and the skill's button in step. EquipCard picks the case, writes the slot and the save, and then
 * calls UpdateCardEffect, which adds or removes the modifier, scales the skill button and notifies
 * the manager's listeners. The slot list belongs to the manager, and a null entry in it is a free
 * slot. The card manager and the interface manager must be set before a card is equipped.
 */
#include "items/Card.h"

#include "content/CardsData.h"
#include "foundation/ModifierManager.h"
#include "interface/DisplaySettings.h"
#include "interface/IUIManager.h"
#include "items/CardManager.h"
#include "items/Skill.h"
#include "items/SkillManager.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <cstddef>
#include <string>

using namespace Engine;

namespace {
constexpr const char* c_ItemEquipped = "Item Equipped";
constexpr const char* c_ItemUnequipped = "Item Uneqipped";
constexpr const char* c_MaxSkills = "Maximum active skills equipped";
constexpr const char* c_NoSlots = "No equip slots available";

constexpr float c_SkillScaleTime = 0.5f; // the skill button scaling into or out of the bar
constexpr float c_PulseScale = 1.08f;    // a refused card swells this much and back
constexpr float c_PulseTime = 0.08f;     // each way

bool ReducedMotion() { return DisplaySettings::Current().ReducedMotion; }
} // namespace

void Card::UpdateCard(int lvl)
{
    CardLevel = lvl;
    // A level of 0 leaves both objects as they are; nothing here turns an unlocked card back into
    // a locked one.
    if (lvl > 0) {
        if (m_CardLocked != nullptr)
            m_CardLocked->SetActive(false);
        if (m_CardUnlocked != nullptr)
            m_CardUnlocked->SetActive(true);
    }
    UpdateCardEquipStatus();
    if (m_CardLevel != nullptr)
        m_CardLevel->SetText("LVL " + std::to_string(lvl));
    if (m_CardImage != nullptr)
        m_CardImage->SetSprite(Picture);
    if (m_CardFrame != nullptr && CardData != nullptr)
        m_CardFrame->SetSprite(m_UIManager->SetCardRarityFrame(static_cast<int>(CardData->rarity)));
}

void Card::EquipCard(bool IsAutomated)
{
    std::vector<const ::CardData*>& slots = m_CardManager->CardEquipSlotsData;
    // The order of the cases matters: an equipped card is handled before the limit is tested, so
    // it can still be taken off when the limit is reached.
    if (CardLevel == 0) {
        PlayLockAnim();
    } else if (IsEquipped) {
        for (const ::CardData*& entry : slots) {
            if (entry != CardData)
                continue;
            entry = nullptr;
            // Must change before UpdateCardEffect, which reads it to choose between adding and
            // removing the modifier.
            IsEquipped = false;
            m_CardManager->SaveEquippedCardData(*CardData, 0);
            UpdateCardEffect();
            m_UIManager->SpawnFloatingText(c_ItemUnequipped, nullptr, FloatingTextStyle::e_Style::ItemNotice);
        }
    } else if (m_CardManager->SkillCardsEquipped >= CardManager::c_MaxSkillCards) {
        // The limit holds for every card, passive ones too.
        PlaySkillCountAnim();
        m_UIManager->SpawnFloatingText(c_MaxSkills, nullptr, FloatingTextStyle::e_Style::ItemRefusal);
    } else {
        bool placed = false;
        for (const ::CardData*& entry : slots) {
            if (entry != nullptr)
                continue;
            entry = CardData;
            IsEquipped = true;
            placed = true;
            m_CardManager->SaveEquippedCardData(*CardData, 1);
            UpdateCardEffect();
            // An automated equip leaves out only this notice; the refusals are still shown.
            if (!IsAutomated)
                m_UIManager->SpawnFloatingText(c_ItemEquipped, nullptr, FloatingTextStyle::e_Style::ItemNotice);
            if (CardData->HasSkill() && m_SkillManager != nullptr)
                m_SkillManager->SortSkillOrder();
            // Without this the card would take every free slot and add its effect once for each.
            break;
        }
        if (!placed)
            m_UIManager->SpawnFloatingText(c_NoSlots, nullptr, FloatingTextStyle::e_Style::NoEquipSlot);
    }
    m_CardManager->UpdateEquipSlots();
    UpdateCardEquipStatus();
}

void Card::ShowCardInfo()
{
    if (CardLevel > 0)
        m_UIManager->ShowCardInfoPopup(*CardData, CardLevel, false);
}

void Card::UpdateCardEffect()
{
    if (CardLevel > 0) {
        // The value of this moment: a level drawn later shows on the card but acts only
        // from the next equip (or the next start) on.
        const std::size_t entry = static_cast<std::size_t>(CardLevel - 1);
        m_Effect = CardData->StatEffect;
        // Level 1 reads entry 0. A level past the end of the table keeps the value that StatEffect
        // brought along: with 5 entries, level 6 gives entry 5, which fails the test.
        if (entry < CardData->EffectLevel.size())
            m_Effect.Value = CardData->EffectLevel[entry];
        Skill* skill = SkillButton();
        if (IsEquipped) {
            ModifierManager::AddEffect(m_Effect);
            if (skill != nullptr)
                ScaleSkill(*skill, 1.0f);
        } else {
            ModifierManager::RemoveEffect(m_Effect);
            if (skill != nullptr)
                ScaleSkill(*skill, 0.0f); // it keeps its level and any cooldown under way
        }
    }
    // Sent after unequipping too, and only once the modifier calls are made, so listeners come
    // after the change.
    m_CardManager->OnCardEquipped.Invoke();
}

// Gives null for a card without a skill and for an id past the end of the list. A negative id
// turns into a huge index in the cast and fails the same test.
Skill* Card::SkillButton() const
{
    if (m_SkillManager == nullptr || CardData == nullptr || !CardData->HasSkill())
        return nullptr;
    const auto id = static_cast<std::size_t>(CardData->SkillID);
    return id < m_SkillManager->Skills.size() ? m_SkillManager->Skills[id] : nullptr;
}

void Card::ScaleSkill(Skill& skill, float scale)
{
    TweenService& tweens = Tweens::Service();
    GameObject& button = skill.gameObject();
    // Equipping and unequipping within c_SkillScaleTime would otherwise leave two tweens pulling
    // one button to 1 and to 0.
    tweens.Kill(button);
    Skill* shown = &skill;
    // Copied now, so the skill gets the level the card had when the scaling began, even if
    // CardLevel changes before it ends.
    const int level = CardLevel;
    auto done = [shown, level, scale] {
        if (scale > 0.0f)
            shown->UpdateSkillEffect(level);
    };
    if (ReducedMotion()) {
        // No growing: the button appears whole, and still takes its level when the scaling
        // would have ended, so the bar behaves alike with or without motion.
        button.transform().SetLocalScale(scale);
        // The empty setter makes this tween a plain timer. It is tied to the button so that the
        // Kill above stops it like a real scaling.
        tweens.Value(button, [] { return 0.0f; }, [](float) {}, 1.0f, c_SkillScaleTime).OnComplete(done);
        return;
    }
    tweens.Scale(button.transform(), scale, c_SkillScaleTime).SetEase(Ease::OutQuad).OnComplete(done);
}

void Card::UpdateCardEquipStatus()
{
    if (m_EquippedFocus != nullptr)
        m_EquippedFocus->SetActive(IsEquipped);
}

void Card::PlayLockAnim()
{
    // Counted before Pulse, which returns early with reduced motion, so a refusal counts even when
    // nothing moves.
    ++LockAnimPlays;
    Pulse();
}

void Card::PlaySkillCountAnim()
{
    ++SkillCountAnimPlays;
    Pulse();
}

void Card::Pulse()
{
    if (ReducedMotion())
        return;
    // A short swell and back, from the card's resting size (a pulse cut short starts over).
    TweenService& tweens = Tweens::Service();
    tweens.Kill(gameObject());
    // Without this, a second refusal in mid-pulse would start from a swollen size, say 1.05, and
    // the card could settle there.
    transform().SetLocalScale(1.0f);
    tweens.Scale(transform(), c_PulseScale, c_PulseTime).SetLoops(2).SetEase(Ease::OutQuad);
}
