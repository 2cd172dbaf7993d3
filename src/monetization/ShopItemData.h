#pragma once
// The store's catalogue: the gems each gem pack pays, its picture and its product, and the
// piggy bank's product. Pack i is the shop's store entry i; the piggy bank's entry comes
// after the packs. Filled by the store builder from the content and the generated art.
#include "monetization/IAPStoreProduct.h"
#include "platform/ui/Sprite.h"

#include <vector>

struct ShopItemData {
    std::vector<int> GemPacks;
    std::vector<Engine::Sprite> GemPackImages;
    std::vector<IAPStoreProduct> GemStoreItems;
    IAPStoreProduct PiggyBank;
};
