#pragma once
// The store's catalogue as authored in the [store] section of content/economy.toml: the gem
// packs in the order of their entries on the shop screen (product, kind, price shown until
// the store tells its own, the name the store lists, gems paid), then the piggy bank's
// product. Without the section the store sells nothing. Read once at start; the store
// builder makes the store manager's catalogue of it.
#include "platform/services/IPurchaseService.h"

#include <string>
#include <vector>

class ContentReader;

struct StoreProductData {
    std::string ProductID;
    Engine::Purchasing::ProductType Kind = Engine::Purchasing::ProductType::Consumable;
    std::string Price; // the authored price text
    std::string Title; // the product's name at the store
};

struct StoreData {
    std::vector<int> GemPacks;                   // gems paid by pack i
    std::vector<StoreProductData> GemStoreItems; // the product of pack i
    StoreProductData PiggyBank;

    static StoreData Read(ContentReader& reader);
};
