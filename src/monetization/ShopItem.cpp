/*
 * Draws one shop entry from the store manager's catalogue and sends its button press to
 * BuyProductID. Both methods choose by itemType and, for a gem pack, use ID as the index into the
 * catalogue lists.
 */
#include "monetization/ShopItem.h"

#include "foundation/Wiring.h"
#include "monetization/IAPStoreManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <string>

void ShopItem::UpdateShopItem()
{
    const ShopItemData& data = m_IAPStoreManager->ShopItemData;
    // A negative ID turns into a very large number here, so the range checks below reject it as
    // well.
    const auto id = static_cast<std::size_t>(ID);
    switch (itemType) {
    case ItemType::PiggyBank:
        if (m_PriceText != nullptr)
            m_PriceText->SetText(data.PiggyBank.LocalizedPrice);
        return;
    case ItemType::GemPack:
        if (id >= data.GemPacks.size() || id >= data.GemStoreItems.size())
            return;
        if (m_Image != nullptr && id < data.GemPackImages.size())
            m_Image->SetSprite(data.GemPackImages[id]);
        if (m_ValueText != nullptr)
            m_ValueText->SetText(std::to_string(data.GemPacks[id]));
        if (m_PriceText != nullptr)
            m_PriceText->SetText(data.GemStoreItems[id].LocalizedPrice);
        // The bonus equals the pack's own amount, since a first purchase pays double: a pack of
        // 100 shows "+100".
        if (m_FirstPurchaseBonusValueText != nullptr)
            m_FirstPurchaseBonusValueText->SetText("+" + std::to_string(data.GemPacks[id]));
        // The label is only ever switched off here. ID also indexes the bonus flags, so it must
        // match the entry's position in the manager's list.
        if (m_FirstTimePurchaseLabel != nullptr && !m_IAPStoreManager->FirstPurchaseBonusAvailable(id))
            m_FirstTimePurchaseLabel->SetActive(false);
        return;
    case ItemType::StarterPackBasic:
    case ItemType::StarterPackPremium: return;
    }
}

void ShopItem::ShopItemButton()
{
    const ShopItemData& data = m_IAPStoreManager->ShopItemData;
    const auto id = static_cast<std::size_t>(ID);
    switch (itemType) {
    case ItemType::PiggyBank: m_IAPStoreManager->BuyProductID(data.PiggyBank.ProductID); return;
    case ItemType::GemPack:
        if (id < data.GemStoreItems.size())
            m_IAPStoreManager->BuyProductID(data.GemStoreItems[id].ProductID);
        return;
    case ItemType::StarterPackBasic:
    case ItemType::StarterPackPremium: return;
    }
}

void ShopItem::CheckWiring(Wiring& wiring) const { wiring.Require("ShopItem", "m_IAPStoreManager", m_IAPStoreManager); }
