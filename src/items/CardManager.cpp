#include "items/CardManager.h"

#include "foundation/Wiring.h"

// The draw, the slots and the loader's card step come with the card screen.
void CardManager::CheckWiring(Wiring& /*wiring*/) const {}
void CardManager::Awake() {}
void CardManager::Start() {}
void CardManager::PurchaseCard() {}
void CardManager::AddCard() {}
void CardManager::InitializeCardData() {}
void CardManager::LoadSavedCards() {}
void CardManager::SaveEquippedCardData(const ::CardData& /*cardData*/, int /*equip*/) {}
void CardManager::UpdateEquipSlots() {}
float CardManager::CalculateEquipSlotCost() const { return EquipSlotCost * static_cast<float>(EquipSlotsPurchased) + 50.0f; }
const SkillData* CardManager::SkillOf(const ::CardData& card) const
{
    return Skills != nullptr && card.HasSkill() && static_cast<std::size_t>(card.SkillID) < Skills->size()
               ? &(*Skills)[static_cast<std::size_t>(card.SkillID)]
               : nullptr;
}
bool CardManager::AnyCardBelowMaximum() const { return false; }
