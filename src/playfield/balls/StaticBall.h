#pragma once
// A ball that charges up on walls. Every bounce off a wall or obstacle adds one to its
// charge; its next block hit strikes for charge x damage (no critical strike) and the charge
// drops back to 1. So after k bounces without a block in between it hits for (k + 1) x its
// damage. Both events are written to the log.
//
// Lifecycle: that of every ball of the roster; the charge starts at 1 and lives as long as
// the ball.
#include "playfield/Ball.h"

namespace Vantor::Gameplay::Balls {

class StaticBall : public Ball {
public:
    float m_Charge = 1.0f;

    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
    void ObstacleContact(const Engine::RaycastHit2D& hit) override;
};

} // namespace Vantor::Gameplay::Balls
