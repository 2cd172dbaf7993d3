// UIManager: the card panels. The card information popup shows a card at a level (picture,
// rarity, name, its skill and its passive bonus, the level) with an equip button bound to
// that card each time it opens; the slot purchase popup shows the next slot's price with a
// buy button bound to the slot that opened it; the card screen counts the skill cards in
// slots. Colour tags in the texts are the labels' inline markup.
#include "interface/UIManager.h"

#include "content/CardsData.h"
#include "items/Card.h"
#include "items/CardEquipSlot.h"
#include "items/CardManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"

#include <cstddef>
#include <string>

using namespace Engine;

namespace {
// Fills the card panels from two sources: the card's authored data, and the live card object the
// card manager holds at the same ID. Texts come from the data, while the picture and the equipped
// state come from the live object. Each opening replaces the listeners of its panel's button, so a
// press acts on what is shown now. Rarity picks the label and the frame by index, and the
// information panel's height follows whether the card has a skill.
constexpr const char* c_NewItem = "New Item Discovered!";
constexpr const char* c_ItemLevelIncreased = "Item Level Increased!";

// Entry lvl - 1 of a per-level list (0 when the list is shorter).
float AtLevel(const std::vector<float>& values, int lvl)
{
    // Levels count from 1: level 3 of a 3-entry list reads index 2, level 4 gives 0. Level 0 wraps
    // to a huge index here, but the lvl >= 1 test below rejects it before any read.
    const auto index = static_cast<std::size_t>(lvl - 1);
    return lvl >= 1 && index < values.size() ? values[index] : 0.0f;
}
} // namespace

void UIManager::ShowCardInfoPopup(const CardData& card, int lvl, bool IsDiscovered)
{
    DimEverything(true);
    OpenPopupPanel(m_CardInfoPopup, Ease::InBack);

    ::Card* view = nullptr;
    // The live card stays null without a manager or with an ID outside its list. The popup still
    // opens then, but the picture is left as it was and the button only closes.
    if (m_CardManager != nullptr && card.ID >= 0 && static_cast<std::size_t>(card.ID) < m_CardManager->Card.size())
        view = m_CardManager->Card[static_cast<std::size_t>(card.ID)];
    if (m_CardInfoImage != nullptr && view != nullptr)
        m_CardInfoImage->SetSprite(view->Picture());
    if (m_CardInfoFrame != nullptr)
        m_CardInfoFrame->SetSprite(SetCardRarityFrame(static_cast<int>(card.rarity)));
    DetermineRarityLabel(static_cast<int>(card.rarity));
    m_CardInfoName->SetText(card.Name);

    const SkillData* skill = m_CardManager != nullptr ? m_CardManager->SkillOf(card) : nullptr;
    if (m_ActiveSkill != nullptr)
        m_ActiveSkill->SetActive(skill != nullptr);
    // Called with and without a skill, because the panel keeps the height the previous card gave
    // it.
    FitCardInfoPanel(skill != nullptr);
    if (skill != nullptr) {
        const NumberFormatter& numbers = m_Formatter;
        // Each format writes the whole label, so a format added later needs its own case;
        // otherwise the text of the card shown before would remain.
        switch (skill->descriptionFormat) {
        case SkillData::SkillType::Description_Primary_Duration_Cooldown:
            // The primary effect is stored as a fraction, so 0.25 reads as +25%; duration and
            // cooldown are printed as they are, in seconds.
            m_ActiveSkillDescription->SetText(
                skill->SkillDescription + "<color=green> +" + numbers.General(AtLevel(skill->PrimaryEffectLevel, lvl) * 100.0f) +
                "%</color>for " + numbers.General(AtLevel(skill->DurationLevel, lvl)) + "s\n <color=green>Cooldown: </color>" +
                numbers.General(AtLevel(skill->CooldownLevel, lvl)) + "s");
            break;
        case SkillData::SkillType::Description_Cooldown:
            m_ActiveSkillDescription->SetText(skill->SkillDescription + "\n Cooldown: <color=green>" +
                                              numbers.General(AtLevel(skill->CooldownLevel, lvl)) + "s" + "</color>");
            break;
        }
        m_ManaCost->SetText("Mana Cost: " + numbers.General(skill->ManaCost));
    }

    if (m_PassiveEffect != nullptr)
        m_PassiveEffect->SetActive(true);
    const float effect = AtLevel(card.EffectLevel, lvl);
    // A multiplying bonus is a fraction shown as a percentage (0.15 gives +15%), an adding one is
    // shown as it stands (15 gives +15).
    switch (card.StatEffect.Calculation) {
    case StatEffect::e_Cal::Multiply:
        m_CardInfoDescription->SetText(card.Description + "<color=green> +" + m_Formatter.General(effect * 100.0f) +
                                       "% </color>");
        break;
    case StatEffect::e_Cal::Add:
        m_CardInfoDescription->SetText(card.Description + "<color=green> +" + m_Formatter.General(effect) + "</color>");
        break;
    }
    m_CardInfoLevel->SetText("Level " + std::to_string(lvl));

    // The button acts on the card shown last: its earlier actions go.
    if (view != nullptr && view->IsEquipped) {
        m_CardInfoEquipButtonText->SetText("Unequip");
        m_CardInfoEquipButton->SetInteractable(true);
    } else {
        m_CardInfoEquipButtonText->SetText("Equip");
    }
    m_CardInfoEquipButton->RemoveAllListeners();
    // Equip and Unequip lead to the same call; only the caption differs. The listener keeps a raw
    // pointer until the next opening clears it, so the card object must live that long.
    if (view != nullptr)
        m_CardInfoEquipButton->AddListener([view] { view->EquipCard(false); });
    m_CardInfoEquipButton->AddListener([this] { HideAllPopups(); });

    // Only a discovery announces itself: level 1 as a new item, level 2 and up as a raised one.
    // The null position places the text at the UI anchor.
    if (IsDiscovered && lvl == 1)
        SpawnFloatingText(c_NewItem, nullptr, FloatingTextStyle::e_Style::ItemDiscovered);
    else if (IsDiscovered && lvl >= 2)
        SpawnFloatingText(c_ItemLevelIncreased, nullptr, FloatingTextStyle::e_Style::ItemLevelUp);
}

// Every label goes off before one goes on, so two openings in a row can't leave two rarities lit.
// A rarity outside 0..3, or one without a label, leaves none lit.
void UIManager::DetermineRarityLabel(int rarity)
{
    for (GameObject* label : m_RarityLabels)
        if (label != nullptr)
            label->SetActive(false);
    if (rarity >= 0 && rarity <= 3 && static_cast<std::size_t>(rarity) < m_RarityLabels.size() &&
        m_RarityLabels[static_cast<std::size_t>(rarity)] != nullptr)
        m_RarityLabels[static_cast<std::size_t>(rarity)]->SetActive(true);
}

Sprite UIManager::SetCardRarityFrame(int rarity) const
{
    // Frame 0 also serves as the fallback: rarity 2 takes frame 2, while -1 and 4 take frame 0. A
    // list too short for the index yields an empty sprite.
    const std::size_t index = rarity >= 1 && rarity <= 3 ? static_cast<std::size_t>(rarity) : 0;
    return index < RarityFrame.size() ? RarityFrame[index] : Sprite{};
}

void UIManager::ShowEquipSlotPurchase(int id)
{
    DimScreens(true);
    OpenPopupPanel(m_EquipSlotPopup, Ease::InQuad);
    CardEquipSlot* slot = nullptr;
    if (m_CardManager != nullptr && id >= 0 && static_cast<std::size_t>(id) < m_CardManager->CardEquipSlots.size())
        slot = m_CardManager->CardEquipSlots[static_cast<std::size_t>(id)]->GetComponent<CardEquipSlot>();
    // Without this, opening the popup for slot 1 and later for slot 2 would make one press unlock
    // both.
    m_EquipSlotPurchaseButton->RemoveAllListeners();
    if (slot != nullptr)
        m_EquipSlotPurchaseButton->AddListener([slot] { slot->UnlockEquipSlot(); });
    m_EquipSlotPurchaseButton->AddListener([this] { HideAllPopups(); });
    // The price doesn't depend on the id: the manager works out one cost, whichever slot opened
    // the popup.
    if (m_CardManager != nullptr)
        m_EquipSlotCost->SetText(m_Formatter.General(m_CardManager->CalculateEquipSlotCost()));
}

void UIManager::UpdateCardEquipScreen()
{
    // The total is fixed text, not read from the manager: 3 equipped cards read "3 / 5".
    if (m_SkillCardsEquipped != nullptr && m_CardManager != nullptr)
        m_SkillCardsEquipped->SetText(std::to_string(m_CardManager->SkillCardsEquipped) + " / " + "5");
}

void UIManager::FitCardInfoPanel(bool withSkill)
{
    if (m_ActiveSkill == nullptr || m_CardInfoPopup == nullptr)
        return;
    constexpr float c_SectionGap = 16.0f; // between the passive bonus and the skill section
    Engine::UIRect& panel = Engine::UIRect::Of(*m_CardInfoPopup);
    // Read only once, since the height is overwritten below; reading it again after a shrink would
    // take the shrunken height for the full one.
    if (m_CardInfoFullHeight <= 0.0f)
        m_CardInfoFullHeight = panel.sizeDelta().y;
    // The gap goes with the section: with a full height of 600 and a section of 184, 200 is taken
    // off and the panel becomes 400 high.
    const float skillSpace = Engine::UIRect::Of(*m_ActiveSkill).sizeDelta().y + c_SectionGap;
    panel.SetSizeDelta({panel.sizeDelta().x, withSkill ? m_CardInfoFullHeight : m_CardInfoFullHeight - skillSpace});
}
