#include "RosterData.h"

#include "content/BallData.h"
#include "content/ContentReader.h"

#include <algorithm>
#include <string>

namespace {
std::size_t KindsNamed(const std::vector<std::vector<int>>& orders)
{
    int highest = 0;
    for (const auto& order : orders)
        for (int id : order)
            highest = std::max(highest, id);
    return static_cast<std::size_t>(highest) + 1;
}
} // namespace

RosterData RosterData::Read(ContentReader& reader)
{
    return Read(reader, 0);
}

RosterData RosterData::Read(ContentReader& reader, std::size_t kindCount)
{
    RosterData roster;
    roster.CriticalStrikeChance = reader.Required<float>("critical_strike_chance", Range::Between(0, 1));
    roster.CriticalStrikeDamage = reader.Required<float>("critical_strike_damage", Range::AtLeast(1));
    roster.MaxBalls = reader.Required<float>("max_balls", Range::Between(1, c_MostBalls));
    // The growth, the upgrade cap and the offer size have usual values; the price lists
    // depend on the kinds and must be written out.
    roster.BallUpgradeCostModifier = reader.Optional<float>("upgrade_cost_growth", 0.15f, Range::Between(0, 10));
    roster.MaxBallUpgradeLevel = reader.Optional<float>("max_upgrade_level", 25.0f, Range::Between(1, 10000));
    roster.BallUnlockSelection = reader.Optional<int>("unlock_selection", 3, Range::Between(1, BallData::c_MaxKinds));
    // (A list that is missing is reported once, not again as too short.)
    const bool pricesGiven = reader.Has("unlock_prices");
    const bool multipliersGiven = reader.Has("cost_multipliers");
    roster.BallPriceList = reader.List<float>("unlock_prices", 0, Range::AtLeast(0));
    roster.BallCostModifier = reader.List<int>("cost_multipliers", 0, Range::AtLeast(1));

    const auto orders = reader.Tables("unlock_order", 0);
    for (std::size_t o = 0; o < orders.size(); ++o) {
        ContentReader order = orders[o];
        std::vector<int> kinds = order.List<int>("kinds", 0, Range::Between(1, BallData::c_MaxKinds - 1));
        for (std::size_t i = 0; i < kinds.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (kinds[i] == kinds[j])
                    order.Error("kinds", i, "kinds lists kind " + std::to_string(kinds[i]) + " twice");
        if (kindCount > 0)
            for (std::size_t i = 0; i < kinds.size(); ++i)
                if (static_cast<std::size_t>(kinds[i]) >= kindCount)
                    order.Error("kinds", i, "kinds names kind " + std::to_string(kinds[i]) + ", but balls.toml has " +
                                                std::to_string(kindCount) + (kindCount == 1 ? " kind" : " kinds"));
        order.RejectUnknownKeys();
        roster.UnlockOrders.push_back(std::move(kinds));
    }
    if (roster.UnlockOrders.empty())
        roster.UnlockOrders.emplace_back(); // one order, offering nothing

    // One unlock price for every count of unlocked kinds, all of them unlocked included, and
    // one multiplier for every ordinal from 0 (locked) to the last kind's.
    // (A kind named that does not exist is reported above, not again as a short list.)
    const std::size_t kinds = kindCount > 0 ? kindCount : KindsNamed(roster.UnlockOrders);
    if (pricesGiven && roster.BallPriceList.size() < kinds + 1)
        reader.Error("unlock_prices", "unlock_prices needs at least " + std::to_string(kinds + 1) +
                                          " entries (kinds + 1), found " + std::to_string(roster.BallPriceList.size()));
    if (multipliersGiven && roster.BallCostModifier.size() < kinds + 1)
        reader.Error("cost_multipliers", "cost_multipliers needs at least " + std::to_string(kinds + 1) +
                                             " entries (kinds + 1), found " + std::to_string(roster.BallCostModifier.size()));
    return roster;
}
