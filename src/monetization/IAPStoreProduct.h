#pragma once
// One product of the store as the game knows it: its identifier and kind at the store, what
// a completed purchase grants (set at run time by the store manager) and the price text
// shown, authored until the store reports its own. A plain record inside ShopItemData.
#include "platform/services/IPurchaseService.h"

#include <functional>
#include <string>

struct IAPStoreProduct {
    std::string ProductID;
    Engine::Purchasing::ProductType ProductType = Engine::Purchasing::ProductType::Consumable;
    std::function<void()> OnPurchaseComplete;
    std::string LocalizedPrice;
};
