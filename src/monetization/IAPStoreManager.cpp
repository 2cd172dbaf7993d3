/*
 * Connects the store catalogue to the purchase service and turns a reported purchase into its
 * grant. Awake reads the bonus flags, registers the products and binds the grant callbacks.
 * BuyProductID only starts a purchase; the grant runs when the service calls ProcessPurchase.
 * Products, bonus flags and shop entries are matched by index, packs first and the piggy bank
 * last, so all three lists must keep the same order.
 */
#include "monetization/IAPStoreManager.h"

#include "economy/ResourceManager.h"
#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "monetization/GrantedPurchases.h"
#include "monetization/ShopItem.h"
#include "platform/Log.h"
#include "rewards/PiggyBank.h"

namespace Vantor::Core::Monetization {

using namespace Engine::Purchasing;

void IAPStoreManager::Awake()
{
    // The flags are read first because UpdateShopItems below uses them to choose each pack's
    // multiplier.
    CheckFirstPurchaseEligibility();
    std::vector<IAPStoreProduct*> products;
    // The list holds pointers into ShopItemData, so GemStoreItems must not be resized afterwards,
    // or the pointers kept in m_Products could dangle.
    for (IAPStoreProduct& item : ShopItemData.GemStoreItems)
        products.push_back(&item);
    products.push_back(&ShopItemData.PiggyBank);
    InitializeStoreManager(std::move(products), nullptr);
    UpdateShopItems();
}

void IAPStoreManager::Update()
{
    if (m_PurchaseService != nullptr)
        m_PurchaseService->Update();
}

void IAPStoreManager::OnDestroy()
{
    if (m_PurchaseService != nullptr)
        m_PurchaseService->Detach(*this);
    // With the controller cleared, BuyProductID refuses further purchases.
    m_StoreController = nullptr;
}

void IAPStoreManager::CheckFirstPurchaseEligibility()
{
    // Every flag starts false, so an entry the loop skips has no bonus. The bound i + 1 < size()
    // also holds for an empty list, where size() - 1 would wrap around.
    IsFirstPurchaseBonusAvailable.assign(m_ShopItem.size(), false);
    // The last entry is the piggy bank's: it has no bonus.
    for (std::size_t i = 0; i + 1 < m_ShopItem.size(); ++i)
        IsFirstPurchaseBonusAvailable[i] = SavedKeys::FirstPurchaseBonus.Get(i) == 1;
}

void IAPStoreManager::InitializeStoreManager(std::vector<IAPStoreProduct*> products,
                                             std::function<void()> onInitializeCallback)
{
    // The products and the callback are stored before Initialize because OnInitialized reads both.
    // Without a service nothing is registered, and BuyProductID keeps refusing.
    m_Products = std::move(products);
    m_OnInitializeCallback = std::move(onInitializeCallback);
    std::vector<ProductDefinition> definitions;
    for (const IAPStoreProduct* product : m_Products)
        definitions.push_back({product->ProductID, product->ProductType});
    if (m_PurchaseService != nullptr)
        m_PurchaseService->Initialize(definitions, *this);
}

void IAPStoreManager::OnInitialized(IStoreController& controller)
{
    m_StoreController = &controller;
    for (IAPStoreProduct* product : m_Products) {
        const Product* listed = controller.FindProduct(product->ProductID);
        // A product the store does not list, or lists at the test price, keeps its authored price
        // text.
        if (listed != nullptr && listed->localizedPrice != c_DefaultTestPrice)
            product->LocalizedPrice = listed->localizedPrice;
    }
    if (m_OnInitializeCallback)
        m_OnInitializeCallback();
}

void IAPStoreManager::OnInitializeFailed(InitializationFailureReason reason)
{
    Engine::Debug::Log(std::string("OnInitializeFailed InitializationFailureReason:") + NameOf(reason));
}

void IAPStoreManager::UpdateShopItems()
{
    for (std::size_t i = 0; i < m_ShopItem.size(); ++i) {
        ShopItem* entry = m_ShopItem[i];
        if (entry == nullptr)
            continue;
        // The multiplier is fixed into the callback when it is bound, not when the purchase
        // completes. A pack of 100 gems with its bonus open is bound to pay 200; once the flag is
        // cleared, the next refresh binds it to pay 100.
        const float multiplier = FirstPurchaseBonusAvailable(i) ? 2.0f : 1.0f;
        if (entry->itemType == ShopItem::ItemType::PiggyBank) {
            PiggyBank* bank = m_PiggyBank;
            ShopItemData.PiggyBank.OnPurchaseComplete = [bank] { bank->BreakBank(); };
        } else if (entry->itemType == ShopItem::ItemType::GemPack && i < ShopItemData.GemStoreItems.size() &&
                   i < ShopItemData.GemPacks.size()) {
            // The lambda copies the pointer and the amount, so the resource manager must be set
            // before this refresh and must outlive the callback.
            ResourceManager* resources = m_ResourceManager;
            const float gems = multiplier * static_cast<float>(ShopItemData.GemPacks[i]);
            ShopItemData.GemStoreItems[i].OnPurchaseComplete = [resources, gems] { resources->AddGems(gems, true); };
        }
        entry->UpdateShopItem();
    }
}

void IAPStoreManager::BuyProductID(const std::string& productId)
{
    if (m_StoreController == nullptr) {
        Engine::Debug::Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Product* product = m_StoreController->FindProduct(productId);
    if (product == nullptr || !product->availableToPurchase) {
        Engine::Debug::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Engine::Debug::Log("Purchasing product asychronously: '" + product->definition.id + "'");
    m_StoreController->InitiatePurchase(*product);
}

PurchaseProcessingResult IAPStoreManager::ProcessPurchase(const PurchaseEvent& purchase)
{
    const std::string& id = purchase.purchasedProduct.definition.id;
    // A report of a purchase already granted (the store sent it twice, or again after the
    // game was killed before the store heard "complete"): the player has had it.
    if (GrantedPurchases::Contains(purchase.transactionID)) {
        Engine::Debug::Log("ProcessPurchase: '" + id + "' of transaction " + purchase.transactionID +
                           " was granted before");
        return PurchaseProcessingResult::Complete;
    }
    // The position found here also serves as the index of the bonus flag and of its saved key.
    std::size_t k = 0;
    while (k < m_Products.size() && m_Products[k]->ProductID != id)
        ++k;
    if (k == m_Products.size()) {
        Engine::Debug::Log("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
        return PurchaseProcessingResult::Complete;
    }
    // The grant, its flag and its id are written in this one frame: all on disk, or none.
    if (m_Products[k]->OnPurchaseComplete)
        m_Products[k]->OnPurchaseComplete();
    // The flags are sized from the shop entries and k comes from the products, so the index is
    // checked before use.
    if (k < IsFirstPurchaseBonusAvailable.size())
        IsFirstPurchaseBonusAvailable[k] = false;
    SavedKeys::FirstPurchaseBonus.Set(k, 0);
    GrantedPurchases::Add(purchase.transactionID);
    // This refresh must follow the clearing of the flag: it rebinds the pack's callback to the
    // single amount, and without it the next purchase would pay double again.
    UpdateShopItems();
    return PurchaseProcessingResult::Complete;
}

void IAPStoreManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason)
{
    // Nothing was charged and nothing is granted; the line is for the log reader only.
    Engine::Debug::Log("OnPurchaseFailed: '" + product.definition.id + "', " + NameOf(reason));
}

void IAPStoreManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("IAPStoreManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("IAPStoreManager", "m_PiggyBank", m_PiggyBank);
    wiring.Require("IAPStoreManager", "m_PurchaseService", m_PurchaseService);
}

} // namespace Vantor::Core::Monetization
