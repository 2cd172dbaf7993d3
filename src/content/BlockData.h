#pragma once
// One block shape as authored in content/blocks.toml: its id (its place among the shapes),
// its life at level 1 and per level, its coins per level and the pictures a block of the
// shape draws from. Read once at start and shared read-only by the block supply and by every
// block of the shape.
#include "platform/Vector.h"

#include <string>
#include <vector>

class ContentReader;

struct BlockData {
    int ID = 0;               // index into BlockManager::BasicBlockCoinYieldCalculated
    std::string Name;         // "Square", "Rectangle", "Triangle", "Hexagon"
    float LifeBase = 1.0f;    // life at level 1
    float LifeModifier = 0.0f; // life added per level
    float CoinValue = 0.0f;   // coins of a basic block per level
    float GoldValue = 0.0f;   // not read
    Engine::Vector2 Size{1.0f, 1.0f};  // world units of the picture and the collider
    std::vector<std::string> Images;   // generated pictures, one picked at random per block

    // Every [[shape]] of the file, checking that the ids count 0, 1, 2 ... in order.
    static std::vector<BlockData> ReadAll(ContentReader& file);
};
