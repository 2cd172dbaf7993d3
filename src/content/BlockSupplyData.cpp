#include "content/BlockSupplyData.h"

#include "content/ContentReader.h"

std::vector<float> BlockSupplyData::RollWeights() const
{
    return {BasicBlockBaseChance, CoinBlockChance, GoldWeight, BurningWeight, FrozenWeight};
}

BlockSupplyData BlockSupplyData::Read(ContentReader& file)
{
    BlockSupplyData supply;
    if (!file.Has("supply")) {
        file.Error("supply", "missing the [supply] table (the kind weights and what the kinds pay)");
        return supply;
    }
    ContentReader table = file.Table("supply");
    const std::size_t before = table.ProblemCount();
    supply.BasicBlockBaseChance = table.Required<float>("basic_chance", Range::AtLeast(0));
    supply.CoinBlockChance = table.Required<float>("money_chance", Range::AtLeast(0));
    supply.GoldWeight = table.Required<float>("gold_weight", Range::AtLeast(0));
    supply.BurningWeight = table.Required<float>("burning_weight", Range::AtLeast(0));
    supply.FrozenWeight = table.Required<float>("frozen_weight", Range::AtLeast(0));
    // A roll over nothing but zeros would make every block the first kind by accident.
    if (table.ProblemCount() == before) {
        float total = 0.0f;
        for (float weight : supply.RollWeights())
            total += weight;
        if (total <= 0.0f)
            table.Error("basic_chance", "the kind weights (basic_chance, money_chance, gold_weight, burning_weight, "
                                        "frozen_weight) must not all be 0");
    }
    supply.CoinBlockYield = table.Required<float>("coin_block_yield", Range::AtLeast(0));
    // A money block that paid less than a plain one would be a penalty, not a prize.
    supply.MoneyBlockMultiplier = table.Required<float>("money_multiplier", Range::AtLeast(1));
    // Frost makes a block brittle: a factor below 1 would make it tougher instead.
    supply.FrostMultiplier = table.Required<float>("frost_multiplier", Range::AtLeast(1));
    supply.ExplosionCount = table.Required<int>("explosion_pool", Range::Between(1, 1000));
    table.RejectUnknownKeys();
    return supply;
}
