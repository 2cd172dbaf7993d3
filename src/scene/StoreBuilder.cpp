/*
 * Connects the store manager to its products, its entries on the shop screen and the purchase
 * service. The catalogue is filled first, because the number of gem pack entries is taken from it.
 * The entries are then collected in a fixed order, and only after that does each get its link back
 * to the store. The piggy bank's panel must already be on the screen: its lower edge decides where
 * the packs begin, and its button becomes the last entry.
 */
#include "scene/StoreBuilder.h"

#include "content/GameContent.h"
#include "monetization/IAPStoreManager.h"
#include "monetization/PurchaseDialog.h"
#include "monetization/ShopItem.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/services/LocalPurchaseService.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "interface/UiKit.h"
#include "scene/GameSceneParts.h"
#include "scene/GemPacksCard.h"
#include "scene/PurchaseDialogBuilder.h"

#include <string>

using namespace Engine;
using Vantor::Core::Monetization::IAPStoreManager;

namespace {
constexpr const char* c_ContentPath = "UI/Screens/ShopScreen/Content";
constexpr const char* c_PiggyBankPath = "UI/Screens/ShopScreen/Content/PiggyBank";

// Carries over the ID, kind and price only; the title goes to the purchase service's listing
// instead.
IAPStoreProduct ProductOf(const StoreProductData& authored)
{
    IAPStoreProduct product;
    product.ProductID = authored.ProductID;
    product.ProductType = authored.Kind;
    product.LocalizedPrice = authored.Price;
    return product;
}

// The catalogue of the content, and the listing the store of this machine shows for it.
void FillCatalogue(IAPStoreManager& store, const StoreData& authored, Purchasing::LocalPurchaseService& service)
{
    // Items and images are appended in step, so index i means the same pack in both. Because they
    // are appended and not replaced, filling the same store twice would double them.
    ShopItemData& data = store.ShopItemData;
    data.GemPacks = authored.GemPacks;
    for (std::size_t i = 0; i < authored.GemStoreItems.size(); ++i) {
        data.GemStoreItems.push_back(ProductOf(authored.GemStoreItems[i]));
        data.GemPackImages.push_back(ProceduralArt::EnsureGemPile(TextureRegistry::Shared(), static_cast<int>(i)));
        service.List(authored.GemStoreItems[i].ProductID, {authored.GemStoreItems[i].Title, authored.GemStoreItems[i].Price});
    }
    data.PiggyBank = ProductOf(authored.PiggyBank);
    service.List(authored.PiggyBank.ProductID, {authored.PiggyBank.Title, authored.PiggyBank.Price});
}

// The piggy bank panel's buy button as the last store entry.
ShopItem* PiggyBankEntry(Scene& scene)
{
    GameObject* panel = scene.Find(c_PiggyBankPath);
    GameObject* button = scene.Find(std::string(c_PiggyBankPath) + "/BreakButton");
    // Both the panel and its button are needed for an entry. Without them the store simply has no
    // piggy bank entry.
    if (panel == nullptr || button == nullptr)
        return nullptr;
    auto& entry = panel->AddComponent<ShopItem>();
    entry.itemType = ShopItem::ItemType::PiggyBank;
    if (GameObject* caption = scene.Find(std::string(c_PiggyBankPath) + "/BreakButton/Text"))
        entry.m_PriceText = caption->GetComponent<TextLabel>();
    ShopItem* owner = &entry;
    // The entry component sits on the panel, while the click comes from the button inside it, so
    // the listener passes it on.
    button->GetComponent<Button>()->AddListener([owner] { owner->ShopItemButton(); });
    return &entry;
}
} // namespace

void StoreBuilder::Build(GameSceneParts& parts)
{
    IAPStoreManager& store = *parts.store;
    auto& service = Runtime::Require("the store").services().Get<Purchasing::LocalPurchaseService>();
    store.m_ResourceManager = parts.resources;
    store.m_PiggyBank = parts.piggyBank;
    store.m_PurchaseService = &service;
    FillCatalogue(store, parts.content->Store, service);

    // The entries in the layout rule's order: pack i at position i, the piggy bank last.
    Scene& scene = *parts.scene;
    if (GameObject* content = scene.Find(c_ContentPath)) {
        const float width = UIRect::Of(*content).size().x;
        float top = 0.0f;
        if (GameObject* piggy = scene.Find(c_PiggyBankPath)) {
            const UIRect& rect = UIRect::Of(*piggy);
            // The first free line under the piggy bank: a panel at y = -350 with a height of 300
            // gives 350 + 300 + Margin. Without a panel the packs start at 0.
            top = -rect.anchoredPosition().y + rect.size().y + UiKit::Margin;
        }
        store.m_ShopItem = GemPacksCard::Build(parts, content->transform(), top, width,
                                               static_cast<int>(store.ShopItemData.GemStoreItems.size()));
    }
    // Appended after the packs' list was assigned, since that assignment replaces the whole list.
    // With six packs at positions 0 to 5, the piggy bank gets 6.
    if (ShopItem* piggy = PiggyBankEntry(scene))
        store.m_ShopItem.push_back(piggy);
    // Runs once the list is complete, so the piggy bank is covered as well. Each entry is used
    // unchecked, so the list may hold no null.
    for (ShopItem* entry : store.m_ShopItem)
        entry->m_IAPStoreManager = &store;

    // The dialog and the service need each other, so both links are set here. Without a canvas the
    // service is given no dialog.
    if (GameObject* canvas = scene.Find("UI")) {
        PurchaseDialog& dialog = PurchaseDialogBuilder::Build(scene, canvas->transform());
        dialog.m_Service = &service;
        service.SetDialog(&dialog);
    }
}
