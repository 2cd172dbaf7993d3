#pragma once
// The perks as authored in content/perks.toml: small permanent bonuses, three of which are
// offered at a time, with their roll weights and how often an offer opens. Read once at
// start and shared read-only by the perk manager and its cards.
#include <cstdint>
#include <string>
#include <vector>

class ContentReader;

struct PerkData {
    // What the perk is about; each type raises one stat (the perk manager's table).
    enum class PerkType : std::int32_t {
        SpeedAll = 0,
        DamageAll = 1,
        MoneyAll = 2,
        BlockMoneyYield = 3,
        GoldTransferYield = 4,
        LevelPassedBonusMoney = 5,
        MaxBalls = 6,
        CriticalChance = 7,
    };

    int PerkID = 0; // index in PerksData::Perks and PerkManager.PerkLevels; suffix of "PRK"
    std::string Description;
    float ModifierValue = 0; // the bonus of one level, a fraction (0.05 = 5 %)
    std::string Icon;        // the perk's generated picture
    PerkType perkType = PerkType::SpeedAll;
    float Weight = 1; // its entry of the perk roll table
};

struct PerksData {
    std::vector<PerkData> Perks; // index = PerkID
    int OfferEveryLevels = 25;   // an offer opens at every this many levels completed over all runs

    static PerksData Read(ContentReader& reader);
};
