/*
 * Draws one equip slot from state the card manager holds and passes the player's actions back to
 * it. The purchased count decides between the locked and unlocked looks, and the manager's slot
 * list decides between empty and occupied. The slot's own CardData is a copy of its list entry,
 * taken at each refresh, so unequipping and the info popup act on what was last shown. Unequipping
 * clears the list entry and refreshes this slot; buying raises the shared count and lets the
 * manager refresh the row.
 */
#include "items/CardEquipSlot.h"

#include "content/CardsData.h"
#include "economy/ResourceManager.h"
#include "foundation/SavedKeys.h"
#include "interface/IUIManager.h"
#include "items/Card.h"
#include "items/CardManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <cstddef>

namespace {
constexpr const char* c_NotEnoughGems = "Not enough Gems";
} // namespace

void CardEquipSlot::Start() { UpdateCardInfo(); }

void CardEquipSlot::UpdateCardInfo()
{
    // Slot 0 passes with nothing purchased. With two purchased, slots 0 to 2 go on to the unlocked
    // look and slot 3 shows its price.
    if (m_CardManager->EquipSlotsPurchased < m_SlotID) {
        // The locked look is the slot as built; only its price changes.
        if (m_UnlockCost != nullptr)
            m_UnlockCost->SetText(m_UIManager->formatter().General(m_CardManager->CalculateEquipSlotCost()));
        return;
    }
    IsUnlocked = true;
    const auto id = static_cast<std::size_t>(m_SlotID);
    const std::vector<const ::CardData*>& slots = m_CardManager->CardEquipSlotsData;
    // The list can be shorter than the purchased count until UpdateEquipSlots has resized it; such
    // a slot counts as empty.
    CardData = id < slots.size() ? slots[id] : nullptr;
    if (m_SlotLocked != nullptr)
        m_SlotLocked->SetActive(false);
    if (CardData != nullptr) {
        m_SlotEquipped->SetActive(true);
        m_SlotEmpty->SetActive(false);
        const auto card = static_cast<std::size_t>(CardData->ID);
        if (card < m_CardManager->Card.size())
            m_CardImage->SetSprite(m_CardManager->Card[card]->Picture);
        m_CardFrame->SetSprite(m_UIManager->SetCardRarityFrame(static_cast<int>(CardData->rarity)));
        if (m_ActiveSkill != nullptr)
            m_ActiveSkill->SetActive(CardData->HasSkill());
    } else {
        m_SlotEmpty->SetActive(true);
        m_SlotEquipped->SetActive(false);
    }
}

void CardEquipSlot::UnequipCard()
{
    if (CardData == nullptr)
        return;
    const auto card = static_cast<std::size_t>(CardData->ID);
    // The argument means "not automated", not "unequip": the call toggles, so it relies on the
    // card being equipped now.
    if (card < m_CardManager->Card.size())
        m_CardManager->Card[card]->EquipCard(false);
    CardData = nullptr;
    const auto id = static_cast<std::size_t>(m_SlotID);
    if (id < m_CardManager->CardEquipSlotsData.size())
        m_CardManager->CardEquipSlotsData[id] = nullptr;
    UpdateCardInfo();
}

void CardEquipSlot::SummonEquipSlotUnlockPopup() { m_UIManager->ShowEquipSlotPurchase(m_SlotID); }

void CardEquipSlot::UnlockEquipSlot()
{
    const float price = m_CardManager->CalculateEquipSlotCost();
    // Slot 0 is free and so never for sale: six slots with two purchased leave 6 - 1 - 2 = 3
    // locked.
    const int lockedLeft = static_cast<int>(m_CardManager->CardEquipSlots.size()) - 1 - m_CardManager->EquipSlotsPurchased;
    if (m_ResourceManager->GemValue < price || lockedLeft <= 0) {
        m_UIManager->SpawnFloatingText(c_NotEnoughGems, nullptr, FloatingTextStyle::e_Style::GemRefusal);
        return;
    }
    // The price was read before the count rises, since CalculateEquipSlotCost would afterwards
    // return that of the following slot.
    m_ResourceManager->SubstractGems(price);
    ++m_CardManager->EquipSlotsPurchased;
    SavedKeys::EquipSlotsPurchased.Set(m_CardManager->EquipSlotsPurchased);
    m_CardManager->UpdateEquipSlots();
}

void CardEquipSlot::ShowCardInfoPopup()
{
    if (CardData == nullptr)
        return;
    const auto card = static_cast<std::size_t>(CardData->ID);
    const int level = card < m_CardManager->CardLevel.size() ? m_CardManager->CardLevel[card] : 0;
    m_UIManager->ShowCardInfoPopup(*CardData, level, false);
}
