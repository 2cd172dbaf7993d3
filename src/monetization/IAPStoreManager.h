#pragma once
// The in-app store: sells the gem packs and the piggy bank for real money through the
// platform's purchase service. One per scene. At its wake it reads which first-purchase
// bonuses are still open ("FTP" + entry), registers the products (the gem packs in order,
// then the piggy bank) and refreshes the shop's entries; once the service is ready it takes
// the store's localized prices (except the test price "$0.01"). A buy button starts a
// purchase; a purchase the service reports is granted (gems, doubled on a pack's first
// purchase, or the piggy bank's payout) with its "FTP" flag and its transaction id in the
// same frame, so the saved game holds all of it or none; a report of a transaction already
// granted is answered "complete" and grants nothing. Failed and cancelled purchases change
// nothing.
//
// Lifecycle: created with the economy; the store builder fills the catalogue, the entries,
// the receivers and the service before the scene wakes. It gives the service its turn every
// frame and detaches from it when the scene goes (a prestige initializes it again).
#include "foundation/IWired.h"
#include "monetization/ShopItemData.h"
#include "platform/Component.h"
#include "platform/services/IPurchaseService.h"

#include <functional>
#include <string>
#include <vector>

class ResourceManager;
class PiggyBank;
class ShopItem;

namespace Vantor::Core::Monetization {

class IAPStoreManager : public Engine::Component, public Engine::Purchasing::IStoreListener, public IWired {
public:
    static constexpr const char* c_DefaultTestPrice = "$0.01";

    void CheckWiring(Wiring& wiring) const override;

    ::ShopItemData ShopItemData;
    ResourceManager* m_ResourceManager = nullptr;
    PiggyBank* m_PiggyBank = nullptr;
    std::vector<ShopItem*> m_ShopItem; // the store entries, in order: the packs, then the piggy bank
    Engine::Purchasing::IPurchaseService* m_PurchaseService = nullptr;
    Engine::Purchasing::IStoreController* m_StoreController = nullptr; // none until the service is ready
    std::vector<IAPStoreProduct*> m_Products;                         // into ShopItemData
    std::function<void()> m_OnInitializeCallback;
    std::vector<bool> IsFirstPurchaseBonusAvailable; // per store entry

    void CheckFirstPurchaseEligibility();
    void InitializeStoreManager(std::vector<IAPStoreProduct*> products, std::function<void()> onInitializeCallback);
    void UpdateShopItems();
    void BuyProductID(const std::string& productId);
    bool FirstPurchaseBonusAvailable(std::size_t entry) const
    {
        return entry < IsFirstPurchaseBonusAvailable.size() && IsFirstPurchaseBonusAvailable[entry];
    }

    void OnInitialized(Engine::Purchasing::IStoreController& controller) override;
    void OnInitializeFailed(Engine::Purchasing::InitializationFailureReason reason) override;
    Engine::Purchasing::PurchaseProcessingResult ProcessPurchase(const Engine::Purchasing::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const Engine::Purchasing::Product& product,
                          Engine::Purchasing::PurchaseFailureReason reason) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Vantor::Core::Monetization
