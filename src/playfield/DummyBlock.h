#pragma once
// One slot of a layout: a bare scene object under its layout whose position is where a
// block of its shape goes. Built by the scene builder from the authored grid; it never
// changes and carries no behaviour of its own.
#include "platform/Component.h"

namespace Vantor::Gameplay::Balls {

class DummyBlock : public Engine::Component {
public:
    enum class BlockShape : int { Square = 0, Rectangle = 1, Triangle = 2, Hexagon = 3 };

    BlockShape blockShape = BlockShape::Square;

    // The shape as the block supply numbers its pools.
    int ShapeID() const { return static_cast<int>(blockShape); }
};

} // namespace Vantor::Gameplay::Balls
