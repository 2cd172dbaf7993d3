#pragma once
// A ball that sets blocks on fire. It reflects off a block and damages it as the plain ball
// does, then the block burns for a tenth of the ball's damage every second until it breaks,
// freezes or is laid out again. A block that the hit itself broke is already off the field
// and does not catch fire.
//
// Lifecycle: that of every ball of the roster (cloned from its kind's template).
#include "playfield/Ball.h"

namespace Vantor::Gameplay::Balls {

class FireBall : public Ball {
public:
    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
};

} // namespace Vantor::Gameplay::Balls
