#include "content/EconomyData.h"

#include "content/ContentReader.h"

EconomyData EconomyData::Read(ContentReader& reader)
{
    EconomyData economy;
    ContentReader prestige = reader.Table("prestige");
    economy.FragmentsRequirementBase = prestige.Required<float>("fragments_base", Range::Between(1, 1e6));
    economy.FragmentsRequirementModifierPerGold = prestige.Required<float>("fragments_per_gold", Range::Between(0, 1e6));
    economy.IncomeBonusPerPrestigeItem = prestige.Required<int>("income_bonus_percent_per_gold", Range::Between(0, 10000));
    prestige.RejectUnknownKeys();

    // Left out, a new player starts with 10 gems.
    ContentReader player = reader.Table("new_player");
    economy.StartingGems = player.Optional<float>("gems", 10.0f, Range::Between(0, 1e6));
    player.RejectUnknownKeys();

    ContentReader piggy = reader.Table("piggy_bank");
    economy.PiggyBankStartGems = piggy.Required<float>("start_gems", Range::Between(0, 1e6));
    economy.PiggyBankMaxGems = piggy.Required<float>("max_gems", Range::Between(0, 1e6));
    if (economy.PiggyBankMaxGems < economy.PiggyBankStartGems)
        piggy.Error("max_gems", "max_gems must be at least start_gems");
    economy.PiggyBankGemsPerLevel = piggy.Optional<int>("gems_per_level", 3, Range::Between(0, 1000000));
    piggy.RejectUnknownKeys();
    return economy;
}
