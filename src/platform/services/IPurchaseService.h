#pragma once
// What the game asks of an app-store purchase service, whichever store stands behind it:
// the game registers its products (identifier and kind) with a listener, is told later that
// the service is ready (with a controller) or that it failed, finds products through the
// controller (can they be bought now, their localized price) and starts purchases. Every
// answer comes later, on the main thread, never inside the call that caused it. A purchase
// the game has not answered "complete" stays with the service and is delivered again, also
// at the next start, as real stores do; a report can arrive twice, so the game grants by the
// purchase's transaction id.
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Purchasing {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    Unknown,
};

// The game's answer to a purchase report: Complete ends it at the service; Pending keeps it
// there, to be delivered again.
enum class PurchaseProcessingResult { Complete, Pending };

const char* NameOf(InitializationFailureReason reason);
const char* NameOf(PurchaseFailureReason reason);
const char* NameOf(ProductType type);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A registered product as the store lists it.
struct Product {
    ProductDefinition definition;
    std::string localizedTitle;
    std::string localizedPrice;
    bool availableToPurchase = false;
};

// One purchase report: the product bought and the purchase's own transaction id.
struct PurchaseEvent {
    const Product& purchasedProduct;
    std::string transactionID;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // The registered product with that identifier, or null.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    // Registers `products` (in order) and initializes, reporting to `listener`.
    virtual void Initialize(const std::vector<ProductDefinition>& products, IStoreListener& listener) = 0;
    // The listener is going away (its scene is torn down): nothing more reaches it.
    virtual void Detach(IStoreListener& listener) = 0;
    // The service's turn on the main thread, once a frame: where its reports are delivered.
    virtual void Update() = 0;
};

} // namespace Engine::Purchasing
