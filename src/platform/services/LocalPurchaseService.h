#pragma once
// The purchase service of this machine, standing in for an app store and behaving like one,
// failures included: it lists the products the game registers (with the titles and prices
// the game's builder gave as the store's listing), asks the player in the confirmation
// dialog and reports success, cancellation or failure. Every report is delivered by Update()
// on the main thread, never inside the call that caused it. A confirmed purchase is written
// to its own record (PendingPurchases, beside the saved game) before it is reported and
// stays there until the game answers "complete"; what is still pending is delivered again
// after the next initialization, as a real store does after a crash. The record is rewritten
// for a completion only at the next Update, a frame later, so that the grant the game wrote in
// the frame of its answer is on disk first. PurchaseSettings chooses the behaviour.
//
// Lifecycle: one per runtime (Runtime::services()), outliving scenes: each scene's store
// manager initializes it and detaches when the scene goes; the scene's interface lends the
// dialog while it stands.
#include "IPurchaseDialog.h"
#include "IPurchaseService.h"
#include "PendingPurchases.h"
#include "PurchaseSettings.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine::Purchasing {

class LocalPurchaseService final : public IPurchaseService, public IStoreController {
public:
    struct Listing {
        std::string title;
        std::string price;
    };

    void Configure(const PurchaseSettings& settings) { m_Settings = settings; }
    const PurchaseSettings& settings() const { return m_Settings; }
    // What the store lists for product `id`; a registered product without a listing cannot
    // be bought.
    void List(const std::string& id, Listing listing) { m_Listings[id] = std::move(listing); }
    void SetDialog(IPurchaseDialog* dialog) { m_Dialog = dialog; }
    // The dialog is going away; nothing more is asked of it.
    void ClearDialog(const IPurchaseDialog* dialog)
    {
        if (m_Dialog == dialog)
            m_Dialog = nullptr;
    }

    void Initialize(const std::vector<ProductDefinition>& products, IStoreListener& listener) override;
    void Detach(IStoreListener& listener) override;

    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const Product& product) override;

    // Delivers what is due.
    void Update() override;

    // The purchases confirmed and not yet completed.
    const std::vector<PendingPurchases::Entry>& pending() const { return m_Pending.entries(); }
    bool busy() const { return m_InProgress; }

private:
    void Later(std::function<void()> report) { m_Due.push_back(std::move(report)); }
    void Confirm(const Product& product);
    void Deliver(const std::string& transactionID, const std::string& productID);
    void Failed(const std::string& productID, PurchaseFailureReason reason);

    PurchaseSettings m_Settings;
    std::map<std::string, Listing> m_Listings;
    IPurchaseDialog* m_Dialog = nullptr;
    IStoreListener* m_Listener = nullptr;
    std::vector<Product> m_Products;
    bool m_Initialized = false;
    bool m_Opened = false;
    bool m_InProgress = false; // a dialog is waiting for the player
    bool m_RecordChanged = false;
    PendingPurchases m_Pending;
    std::vector<std::function<void()>> m_Due;
};

} // namespace Engine::Purchasing
