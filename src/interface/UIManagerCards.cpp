#include "interface/UIManager.h"

#include "content/CardsData.h"

// The card panels come with the card screen.
void UIManager::ShowCardInfoPopup(const CardData& /*card*/, int /*lvl*/, bool /*IsDiscovered*/) {}
void UIManager::DetermineRarityLabel(int /*rarity*/) {}
Engine::Sprite UIManager::SetCardRarityFrame(int rarity) const
{
    const std::size_t index = rarity >= 1 && rarity <= 3 ? static_cast<std::size_t>(rarity) : 0;
    return index < RarityFrame.size() ? RarityFrame[index] : Engine::Sprite{};
}
void UIManager::ShowEquipSlotPurchase(int /*id*/) {}
void UIManager::UpdateCardEquipScreen() {}
