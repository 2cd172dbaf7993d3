/*
 * Turns the store section into a catalogue, the gem packs first and then the piggy bank. One
 * helper reads every product and shares a set of ids across them, so the piggy bank cannot reuse a
 * pack's id. Problems are reported to the reader and reading goes on.
 */
#include "content/StoreData.h"

#include "content/ContentReader.h"

#include <set>
#include <string_view>
#include <vector>

namespace {
using Engine::Purchasing::ProductType;

// The kinds in enumeration order, as the content writes them.
const std::vector<std::string_view> c_Kinds = {"consumable", "non_consumable", "subscription"};

// The caller must pass the same set for every product, or a repeated id would go unnoticed.
StoreProductData ReadProduct(ContentReader& reader, std::set<std::string>& ids)
{
    StoreProductData product;
    product.ProductID = reader.Required<std::string>("product_id");
    // The further checks need the key to be there, so a missing one is not also reported as empty.
    if (reader.Has("product_id")) {
        if (product.ProductID.empty() || product.ProductID.find_first_of(" \t\r\n") != std::string::npos)
            reader.Error("product_id", "product_id must be one word, found '" + product.ProductID + "'");
        else if (!ids.insert(product.ProductID).second)
            reader.Error("product_id", "product_id '" + product.ProductID + "' is already another product's");
    }
    // The choice is an index into c_Kinds cast straight to ProductType, so both must keep the same
    // order. Left out, it is 0, a consumable.
    product.Kind = static_cast<ProductType>(reader.OptionalChoice("kind", c_Kinds, 0));
    product.Price = reader.Required<std::string>("price");
    if (reader.Has("price") && product.Price.empty())
        reader.Error("price", "price must not be empty");
    product.Title = reader.Required<std::string>("title");
    if (reader.Has("title") && product.Title.empty())
        reader.Error("title", "title must not be empty");
    return product;
}
} // namespace

StoreData StoreData::Read(ContentReader& reader)
{
    StoreData store;
    // A game may ship without a store: then it sells nothing.
    if (!reader.Has("store"))
        return store;
    ContentReader section = reader.Table("store");
    std::set<std::string> ids;
    std::vector<ContentReader> packs = section.Tables("gem_pack", 1);
    for (ContentReader& pack : packs) {
        // Each pack adds one entry to both lists, even if a problem was reported, so index i means
        // the same pack in each.
        store.GemStoreItems.push_back(ReadProduct(pack, ids));
        store.GemPacks.push_back(pack.Required<int>("gems", Range::Between(1, 1000000)));
        pack.RejectUnknownKeys();
    }
    ContentReader piggy = section.Table("piggy_bank");
    store.PiggyBank = ReadProduct(piggy, ids);
    piggy.RejectUnknownKeys();
    section.RejectUnknownKeys();
    return store;
}
