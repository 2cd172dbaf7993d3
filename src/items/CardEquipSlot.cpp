#include "items/CardEquipSlot.h"

// The slot's looks and purchase come with the card screen.
void CardEquipSlot::Start() { UpdateCardInfo(); }
void CardEquipSlot::UpdateCardInfo() {}
void CardEquipSlot::UnequipCard() {}
void CardEquipSlot::SummonEquipSlotUnlockPopup() {}
void CardEquipSlot::UnlockEquipSlot() {}
void CardEquipSlot::ShowCardInfoPopup() {}
