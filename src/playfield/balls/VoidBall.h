#pragma once
// A ball that passes through blocks. It never reflects off a block: while it crosses one its
// sweep touches the block on every frame, and it counts the time spent so; each time the
// count reaches `DamageInterval` the block under it takes its damage (no critical strike)
// and the count starts again. The count carries over from block to block and is reset only
// by a hit. It still bounces off walls and obstacles, also while it is inside a block.
//
// Lifecycle: that of every ball of the roster (cloned from its kind's template, which sets
// the interval); the count lives as long as the ball.
#include "playfield/Ball.h"

namespace Vantor::Gameplay::Balls {

class VoidBall : public Ball {
public:
    float DamageInterval = 0.25f; // seconds
    float HitTimer = 0.0f;

    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
};

} // namespace Vantor::Gameplay::Balls
