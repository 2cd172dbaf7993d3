#pragma once
// A ball that freezes blocks. It reflects off a block and damages it as the plain ball
// does, then freezes it: the frost puts out a fire, and every later hit on the block is
// multiplied by the block manager's frost factor. A block that the hit broke stays as it is.
//
// Lifecycle: that of every ball of the roster (cloned from its kind's template).
#include "playfield/Ball.h"

namespace Vantor::Gameplay::Balls {

class FrostBall : public Ball {
public:
    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
};

} // namespace Vantor::Gameplay::Balls
