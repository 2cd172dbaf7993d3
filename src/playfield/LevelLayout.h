#pragma once
// One layout of blocks: it fills its slots from the shape pools when the level manager
// activates it and counts the blocks that stand on it; every destroyed block counts itself
// off here, and the last one completes the level before anything else is told.
//
// Lifecycle: built by the scene builder with its slots (DummyBlock children, in fill order)
// and collaborators; it lays itself out only when the level manager picks it. A layout
// without a level manager (a bench with loose Slots) lays itself out at start.
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "platform/Vector.h"

#include <vector>

class ResourceManager;
class LevelManager;
class IUIManager;
class IAchievementManager;
class StatisticsManager;
class ITutorial;

namespace Vantor::Gameplay::Balls {

class BlockManager;
class DummyBlock;

class LevelLayout : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    // A slot given by value, for layouts built in code without slot objects.
    struct Slot {
        int shape = 0; // square, rectangle, triangle, hexagon
        Engine::Vector2 position;
    };

    ResourceManager* m_ResourceManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    BlockManager* m_BlockManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    StatisticsManager* m_StatisticsManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    std::vector<DummyBlock*> DummyBlocks; // filled first, in this order
    std::vector<Slot> Slots;              // then these

    int LevelBlocks = 0;     // blocks of this layout still standing
    int BlocksDestroyed = 0; // blocks counted off since the scene began

    // Called by every destroyed block of this layout.
    void BlockDestroyed();
    // Takes a block from its shape's pool for every slot and places it; a slot of no known
    // shape places nothing. The count adds to what the layout still counts.
    void PrepareLayout();

protected:
    void Start() override;

private:
    void Place(int shape, Engine::Vector2 position);
};

} // namespace Vantor::Gameplay::Balls
