/*
 * Gives failure reasons and product kinds printable names that match their enumerators; the text
 * is static, so a caller never frees it.
 */
#include "IPurchaseService.h"

namespace Engine::Purchasing {

const char* NameOf(InitializationFailureReason reason)
{
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // This enum has no Unknown enumerator, so only a value cast from outside its range gets here.
    return "Unknown";
}

const char* NameOf(PurchaseFailureReason reason)
{
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

const char* NameOf(ProductType type)
{
    switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "NonConsumable";
    case ProductType::Subscription: return "Subscription";
    }
    // A kind outside the enum reads as Consumable, which is also the kind a ProductDefinition
    // starts with.
    return "Consumable";
}

} // namespace Engine::Purchasing
