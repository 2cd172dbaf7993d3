/*
 * Fills the ad offer settings from one section, starting from the struct's own defaults and
 * passing each as the fallback for its key. Mistakes are reported to the reader and reading goes
 * on, so one pass can report several.
 */
#include "content/AdOffersData.h"

#include "content/ContentReader.h"

#include <algorithm>

AdOffersData AdOffersData::Read(ContentReader& reader)
{
    AdOffersData offers;
    ContentReader section = reader.Table("ad_offers");
    offers.IntervalMinutes =
        section.Optional<float>("interval_minutes", offers.IntervalMinutes, Range::AboveUpTo(0, 24 * 60));
    offers.MinCoins = section.Optional<float>("min_coins", offers.MinCoins, Range::Between(0, 1e12));
    offers.MultiplierMin = section.Optional<float>("multiplier_min", offers.MultiplierMin, Range::Between(0, 1000));
    offers.MultiplierMax = section.Optional<float>("multiplier_max", offers.MultiplierMax, Range::Between(0, 1000));
    if (offers.MultiplierMax < offers.MultiplierMin)
        section.Error("multiplier_max", "multiplier_max must be at least multiplier_min");
    offers.GemLimitPerDay = section.Optional<int>("gem_limit_per_day", offers.GemLimitPerDay, Range::Between(0, 1000));

    // Asked for only when present, since the assignment would otherwise replace the default
    // weights.
    if (section.Has("roll_weights")) {
        const std::size_t before = section.ProblemCount();
        offers.RollWeights = section.List<float>("roll_weights", 2, Range::Between(0, 1e6));
        const bool anyWeight = std::any_of(offers.RollWeights.begin(), offers.RollWeights.end(),
                                           [](float weight) { return weight > 0.0f; });
        // Weights of 0 are allowed one by one, but a list of nothing but zeros leaves no kind to
        // draw. The count comparison avoids a second report on a list already refused.
        if (section.ProblemCount() == before && !anyWeight)
            section.Error("roll_weights", "roll_weights must give some weight above 0");
    }
    if (section.Has("gem_amounts"))
        offers.GemAmounts = section.List<float>("gem_amounts", 1, Range::AboveUpTo(0, 1e6));
    section.RejectUnknownKeys();
    return offers;
}
