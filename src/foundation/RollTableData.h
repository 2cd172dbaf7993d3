#pragma once
// The game's weight arrays and a few authored lists, one column per user. Filled by the
// content loader and shared by every roll for as long as the game runs; the block supply
// overwrites the first two entries of BlockRollTable, and later rolls see that.
#include <vector>

struct BallUnlockOrderData;

struct RollTableData {
    std::vector<float> PerkRollTable;        // weights of the perks; three are offered at a level-up
    std::vector<float> AdOfferRollTable;     // weights of the kinds of ad offer
    std::vector<float> BlockRollTable;       // weights of a new block's kind: basic, money, gold, burning, frozen
    std::vector<int> NewPlayerCardRollTable; // the cards of a new player's first purchases, in order
    std::vector<const BallUnlockOrderData*> BallUnlockOrderDatas; // not read
    std::vector<float> GemAdOffers;          // gem amounts of a gem ad offer, one picked uniformly
    std::vector<float> EventTimers;          // seconds between drone events, one picked uniformly
    std::vector<float> DroneCargoType;       // weights of a drone's kind of cargo
    std::vector<float> DroneCargoValue;      // weights of a drone's cargo value
};
