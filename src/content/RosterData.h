#pragma once
// The ball roster's own authored values (content/roster.toml): the base values of the
// stats that every ball shares (critical strikes, the ball cap), the prices' growth rate,
// the unlock prices and the cost multipliers by unlock ordinal, the upgrade cap, how many
// locked kinds the unlock popup offers, and the orders in which locked kinds are offered.
// Read once at start; the scene hands them to the roster.
#include <cstddef>
#include <vector>

class ContentReader;
struct BallData;

// One order in which locked kinds are offered for unlocking; one is active per run.
struct BallUnlockOrderData {
    std::vector<const BallData*> BallUnlockOrder;
};

struct RosterData {
    // The highest ball cap the content may author: with one free ball per unlock on top, no
    // game holds more balls than this (the roster clamps a save that says otherwise).
    static constexpr int c_MostBalls = 10000;

    float CriticalStrikeChance = 0.0f; // a hit's chance to be critical, 0..1
    float CriticalStrikeDamage = 1.0f; // a critical hit's damage as a multiple of a normal one
    float MaxBalls = 1.0f;             // the most balls in play at once

    float BallUpgradeCostModifier = 0.15f; // growth per level of every ball price
    std::vector<float> BallPriceList;      // entry n: the price of an unlock with n kinds unlocked
    std::vector<int> BallCostModifier;     // price multiplier by unlock ordinal 0 ... kinds
    float MaxBallUpgradeLevel = 25.0f;     // highest speed and damage level
    int BallUnlockSelection = 3;           // locked kinds offered at once
    std::vector<std::vector<int>> UnlockOrders; // kind ids, one list per order

    // `kindCount`: the kinds of balls.toml; the lists must cover all of them.
    static RosterData Read(ContentReader& reader, std::size_t kindCount);
    // Without the kind count: the lists must cover every kind the orders name.
    static RosterData Read(ContentReader& reader);
};
