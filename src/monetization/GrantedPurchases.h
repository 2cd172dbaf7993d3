#pragma once
// The transaction ids of the store purchases already granted, kept in the saved game
// (SavedKeys::GrantedPurchases) so that a purchase the store reports again (twice in a row,
// or once more after the game was killed before the store heard "complete") is never granted
// a second time. Only the last SavedKeys::StoreGrantsKept ids are kept: a store redelivers
// what is pending, never a purchase from long ago. Static, no instances.
#include <string>
#include <vector>

class GrantedPurchases {
public:
    GrantedPurchases() = delete;

    static std::vector<std::string> Read();
    static bool Contains(const std::string& transactionID);
    // Adds the id (dropping the oldest past the limit); written in this frame, with the grant.
    static void Add(const std::string& transactionID);
};
