#pragma once
// The tuning of the block supply as authored in the [supply] table of content/blocks.toml:
// the weights of a new block's kind (basic, money, gold, burning, frozen), the base values
// of the money-block chance and yield stats, what a money block pays, how much harder a
// frozen block is hit, and how many explosion effects wait in their pool. Read once at
// start and shared read-only by the scene builder, which hands it to the block manager.
#include <vector>

class ContentReader;

struct BlockSupplyData {
    float BasicBlockBaseChance = 90.0f; // weight of a basic block
    float CoinBlockChance = 5.0f;       // base of the money-block chance stat: weight of a money block
    float CoinBlockYield = 1.0f;        // base of the money-block yield stat (no formula reads it)
    float MoneyBlockMultiplier = 5.0f;  // a money block pays this many basic yields
    float FrostMultiplier = 1.5f;       // hits on a frozen block are multiplied by this
    float GoldWeight = 0.0f;            // weight of a gold block
    float BurningWeight = 0.0f;         // weight of a block that burns from the start
    float FrozenWeight = 0.0f;          // weight of a block frozen from the start
    int ExplosionCount = 0;             // explosion effects made at start (more are made when needed)

    // The weights of the kind roll as the roll table holds them: basic, money, gold,
    // burning, frozen (the block manager rewrites the first two on every recalculation).
    std::vector<float> RollWeights() const;

    // The [supply] table of the file.
    static BlockSupplyData Read(ContentReader& file);
};
