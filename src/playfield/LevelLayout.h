#pragma once
// One layout of blocks: it fills its slots from the shape pools at start and counts the
// blocks that stand on it; every destroyed block counts itself off here. For now it is a
// stand-in: the levels work brings the authored layouts, the spawn wave (here each placed
// block appears at once) and the level completion when the count reaches zero.
#include "platform/Component.h"
#include "platform/Vector.h"

#include <vector>

class ResourceManager;
class LevelManager;
class UIManager;

namespace Vantor::Gameplay::Balls {

class BlockManager;

class LevelLayout : public Engine::Component {
public:
    struct Slot {
        int shape = 0; // square, rectangle, triangle, hexagon
        Engine::Vector2 position;
    };

    ResourceManager* m_ResourceManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    BlockManager* m_BlockManager = nullptr;
    UIManager* m_UIManager = nullptr;
    std::vector<Slot> Slots;

    int LevelBlocks = 0;     // blocks of this layout still standing
    int BlocksDestroyed = 0; // blocks counted off since the scene began

    // A block placed on this layout.
    void CountBlock() { ++LevelBlocks; }
    // Called by every destroyed block of this layout.
    void BlockDestroyed();
    // Takes a block from its shape's pool for every slot and places it.
    void PrepareLayout();

protected:
    void Start() override { PrepareLayout(); }
};

} // namespace Vantor::Gameplay::Balls
