/*
 * Keeps a queue of reports between the game's calls and the listener's callbacks. Initialize,
 * InitiatePurchase and the dialog's answer only put closures in m_Due, and Update runs them, so a
 * caller is never called back from inside its own request. A confirmed purchase goes through
 * Confirm into the pending record, then through Deliver to the listener, and leaves the record
 * only on the answer Complete. The listener can change while the service lives on, so Detach drops
 * the queue and the next Initialize rebuilds the deliveries from the record.
 */
#include "LocalPurchaseService.h"

#include "../Runtime.h"

#include <filesystem>

namespace Engine::Purchasing {

void LocalPurchaseService::Initialize(const std::vector<ProductDefinition>& products, IStoreListener& listener)
{
    m_Listener = &listener;
    // Reports still queued were meant for the former listener. Confirmed purchases among them are
    // not lost, because the pending record holds them until they are completed.
    m_Due.clear();
    m_Initialized = false;
    m_InProgress = false;
    m_Products.clear();
    for (const ProductDefinition& definition : products) {
        Product product;
        product.definition = definition;
        if (auto listed = m_Listings.find(definition.id); listed != m_Listings.end()) {
            product.localizedTitle = listed->second.title;
            // The price override is copied in here, so a later Configure changes the prices only
            // after another Initialize, whereas the mode is read afresh for each purchase.
            product.localizedPrice = m_Settings.price.value_or(listed->second.price);
            product.availableToPurchase = true;
        }
        m_Products.push_back(product);
    }
    // Done once per service, not once per scene: Open empties the entries first, so a second call
    // would lose the pending purchases of a record kept only in memory.
    if (!m_Opened) {
        // The record lives beside the saved game; a game in memory keeps it in memory.
        Runtime* runtime = Runtime::Current();
        std::optional<std::string> path;
        if (runtime != nullptr && runtime->options().dataDir)
            path = (std::filesystem::path(*runtime->options().dataDir) / PendingPurchases::FileName).string();
        m_Pending.Open(path, runtime != nullptr ? &runtime->log() : nullptr);
        m_Opened = true;
    }
    if (m_Settings.mode == PurchaseSettings::Mode::InitializeFails) {
        Later([this] { m_Listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable); });
        return;
    }
    // Purchases are refused until this has run. The deliveries it queues wait for the following
    // Update, so the listener has returned from OnInitialized before the first of them arrives;
    // each closure copies its entry because the record may change in between.
    Later([this] {
        m_Initialized = true;
        m_Listener->OnInitialized(*this);
        // What was bought and never completed, in the order it was bought.
        for (const PendingPurchases::Entry& entry : m_Pending.entries())
            Later([this, entry] { Deliver(entry.transactionID, entry.productID); });
    });
}

void LocalPurchaseService::Detach(IStoreListener& listener)
{
    // If the next listener has already initialized the service, a late detach by the old one must
    // not cut it off.
    if (m_Listener != &listener)
        return;
    m_Listener = nullptr;
    m_Due.clear();
    m_Initialized = false;
    m_InProgress = false;
    // A completion answered in the last frame still reaches the record.
    if (m_RecordChanged)
        m_Pending.Write();
    m_RecordChanged = false;
}

const Product* LocalPurchaseService::FindProduct(std::string_view id) const
{
    for (const Product& product : m_Products)
        if (product.definition.id == id)
            return &product;
    return nullptr;
}

// Refusals are reported through the queue like any other result. The checks run in order, so an
// uninitialized service answers PurchasingUnavailable even for a product without a listing.
void LocalPurchaseService::InitiatePurchase(const Product& product)
{
    const std::string id = product.definition.id;
    if (!m_Initialized) {
        Failed(id, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (!product.availableToPurchase) {
        Failed(id, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (m_InProgress) {
        Failed(id, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    switch (m_Settings.mode) {
    case PurchaseSettings::Mode::Ask:
        if (m_Dialog == nullptr) {
            Failed(id, PurchaseFailureReason::PurchasingUnavailable);
            return;
        }
        // Set before Ask, so that a dialog answering inside the call still leaves the flag
        // cleared.
        m_InProgress = true;
        m_Dialog->Ask(product.localizedTitle, product.localizedPrice, [this, id](bool bought) {
            m_InProgress = false;
            // The product is looked up again by id, since the reference passed in may point into a
            // list that Initialize has rebuilt while the dialog was up. If it is gone, the answer
            // is dropped with nothing recorded.
            const Product* asked = FindProduct(id);
            if (asked == nullptr)
                return;
            if (bought)
                Confirm(*asked);
            else
                Failed(id, PurchaseFailureReason::UserCancelled);
        });
        return;
    case PurchaseSettings::Mode::Approve:
    case PurchaseSettings::Mode::Twice: Confirm(product); return;
    case PurchaseSettings::Mode::Cancel: Failed(id, PurchaseFailureReason::UserCancelled); return;
    case PurchaseSettings::Mode::Fail:
    case PurchaseSettings::Mode::InitializeFails: Failed(id, PurchaseFailureReason::PaymentDeclined); return;
    }
}

// Twice queues the same transaction id two times, and both reach the listener, which has to
// recognise the repeat by that id.
void LocalPurchaseService::Confirm(const Product& product)
{
    // On disk before anyone hears of it: a kill from here on redelivers it.
    const std::string transaction = m_Pending.Add(product.definition.id);
    const std::string id = product.definition.id;
    Later([this, transaction, id] { Deliver(transaction, id); });
    if (m_Settings.mode == PurchaseSettings::Mode::Twice)
        Later([this, transaction, id] { Deliver(transaction, id); });
}

void LocalPurchaseService::Deliver(const std::string& transactionID, const std::string& productID)
{
    if (m_Listener == nullptr)
        return;
    Product unknown; // a pending purchase of a product no longer registered
    unknown.definition.id = productID;
    const Product* product = FindProduct(productID);
    const PurchaseProcessingResult result =
        m_Listener->ProcessPurchase(PurchaseEvent{product != nullptr ? *product : unknown, transactionID});
    // Any answer but Complete leaves the entry for the next initialization. The Has check covers a
    // repeated delivery whose entry the first one already removed.
    if (result == PurchaseProcessingResult::Complete && m_Pending.Has(transactionID)) {
        m_Pending.Remove(transactionID);
        m_RecordChanged = true;
    }
}

// Looks the product up only when the report runs; if the id is not registered, the listener gets a
// product that carries just the id.
void LocalPurchaseService::Failed(const std::string& productID, PurchaseFailureReason reason)
{
    Later([this, productID, reason] {
        if (m_Listener == nullptr)
            return;
        Product failed;
        failed.definition.id = productID;
        const Product* product = FindProduct(productID);
        m_Listener->OnPurchaseFailed(product != nullptr ? *product : failed, reason);
    });
}

void LocalPurchaseService::Update()
{
    // The completions of the last frame: the game's grant was written at that frame's end.
    if (m_RecordChanged && m_Pending.Write())
        m_RecordChanged = false;
    // Swapping the queue out lets a report add new ones without disturbing this loop; they run at
    // the next Update.
    std::vector<std::function<void()>> due;
    due.swap(m_Due);
    for (auto& report : due) {
        // Checked before each report, because any of them may detach the listener; the rest are
        // then dropped.
        if (m_Listener == nullptr)
            break;
        report();
    }
}

} // namespace Engine::Purchasing
