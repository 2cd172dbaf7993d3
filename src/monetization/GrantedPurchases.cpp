/*
 * Keeps transaction ids in one saved string, oldest first and separated by spaces. Each call
 * parses that string afresh, and an addition writes it back whole.
 */
#include "monetization/GrantedPurchases.h"

#include "foundation/SavedKeys.h"
#include "platform/PlayerPrefs.h"

#include <algorithm>
#include <sstream>

std::vector<std::string> GrantedPurchases::Read()
{
    std::istringstream words(Engine::PlayerPrefs::GetString(SavedKeys::GrantedPurchases.name()));
    std::vector<std::string> ids;
    // Splits at whitespace, so an id must contain none; an empty string gives an empty list.
    for (std::string id; words >> id;)
        ids.push_back(id);
    return ids;
}

bool GrantedPurchases::Contains(const std::string& transactionID)
{
    const std::vector<std::string> ids = Read();
    return std::find(ids.begin(), ids.end(), transactionID) != ids.end();
}

void GrantedPurchases::Add(const std::string& transactionID)
{
    std::vector<std::string> ids = Read();
    ids.push_back(transactionID);
    // Drops the oldest ids beyond the limit: one too many removes just the first.
    if (ids.size() > SavedKeys::StoreGrantsKept)
        ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(SavedKeys::StoreGrantsKept));
    std::string text;
    for (const std::string& id : ids)
        text += (text.empty() ? "" : " ") + id;
    Engine::PlayerPrefs::SetString(SavedKeys::GrantedPurchases.name(), text);
}
