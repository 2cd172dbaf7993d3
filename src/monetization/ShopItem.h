#pragma once
// One entry of the store on the shop screen: a gem pack (its picture, the gems it pays, the
// "+N" first-purchase label and the price on its buy button) or the piggy bank (the price on
// its buy button). The store manager refreshes it (UpdateShopItem) and its buy button starts
// the purchase of its product (ShopItemButton). The starter packs are kinds with no product
// yet: they show and buy nothing.
//
// Lifecycle: made and wired by the store builder; the store manager lists it in entry order.
#include "foundation/IWired.h"
#include "platform/Component.h"

#include <cstdint>

namespace Engine {
class GameObject;
class Image;
class TextLabel;
} // namespace Engine
namespace Vantor::Core::Monetization {
class IAPStoreManager;
}

class ShopItem : public Engine::Component, public IWired {
public:
    enum class ItemType : std::int32_t { StarterPackBasic = 0, StarterPackPremium = 1, GemPack = 2, PiggyBank = 3 };

    void CheckWiring(Wiring& wiring) const override;

    Vantor::Core::Monetization::IAPStoreManager* m_IAPStoreManager = nullptr;
    int ID = 0; // the gem pack of the entry
    // The entry's parts; a piggy bank entry has only its price.
    Engine::Image* m_Image = nullptr;
    Engine::TextLabel* m_ValueText = nullptr;
    Engine::TextLabel* m_FirstPurchaseBonusValueText = nullptr;
    Engine::TextLabel* m_PriceText = nullptr;
    Engine::GameObject* m_FirstTimePurchaseLabel = nullptr;
    ItemType itemType = ItemType::GemPack;

    void UpdateShopItem();
    void ShopItemButton();
};
