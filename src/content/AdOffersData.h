#pragma once
// The timed ad offers as authored in the [ad_offers] section of content/economy.toml: how
// often an offer comes, the least a coin offer pays and the range of its multiplier on the
// coins spent in the run, how many gem offers may be claimed a UTC day, the weights of the
// kinds of offer (coins, gems, and any further weight for no offer at that turn) and the
// gem amounts a gem offer picks from. Read once at start; a key left out keeps the shipped
// value below.
#include <vector>

class ContentReader;

struct AdOffersData {
    float IntervalMinutes = 5.0f;      // minutes of scaled play between two offers
    float MinCoins = 500.0f;           // the least a coin offer pays
    float MultiplierMin = 0.5f;        // a coin offer pays the run's spending times a draw
    float MultiplierMax = 1.5f;        //   in [MultiplierMin, MultiplierMax]
    int GemLimitPerDay = 3;            // gem offers that may be claimed a day
    std::vector<float> RollWeights{60.0f, 30.0f, 10.0f}; // coins, gems, then no offer
    std::vector<float> GemAmounts{5.0f, 10.0f, 15.0f};   // one picked uniformly

    static AdOffersData Read(ContentReader& reader);
};
