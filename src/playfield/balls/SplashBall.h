#pragma once
// A ball that bursts on impact. It reflects off a block, then every block within
// `m_CollRadius` of its centre (the block it hit among them when that one lies within the
// radius) takes its damage once, without critical strikes, and a short splash picture in the
// ball's colour plays around it.
//
// Lifecycle: that of every ball of the roster (cloned from its kind's template, which sets
// the radius, the blocks' layer and the splash picture).
#include "platform/Scene.h"
#include "playfield/Ball.h"

#include <cstdint>

namespace Vantor::Gameplay::Balls {

class SplashBall : public Ball {
public:
    float m_CollRadius = 1.0f;
    std::uint32_t m_CollMask = LayerMask(PhysicsLayer::Blocks);
    // The splash picture, cloned as a child of the ball at every block contact; it ends itself.
    Engine::Template m_SplashAnimation;

    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
};

} // namespace Vantor::Gameplay::Balls
