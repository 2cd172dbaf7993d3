#pragma once
// A ball that bursts into pellets. It reflects off a block and damages it as the plain ball
// does, then fires `m_NumberOfPellets` pellets from where it stands, each heading up to 45
// degrees either side of straight up. The pellets fly at the shotgun's speed and split its
// damage between them (see ShotgunPellet); they are not part of the roster.
//
// Lifecycle: that of every ball of the roster (cloned from its kind's template, which sets
// the pellet count and the pellet template).
#include "platform/Scene.h"
#include "playfield/Ball.h"

namespace Vantor::Gameplay::Balls {

class ShotgunBall : public Ball {
public:
    int m_NumberOfPellets = 3;
    // Builds one pellet (its root carries the ShotgunPellet).
    Engine::Template m_ShotgunPellet;

    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
};

} // namespace Vantor::Gameplay::Balls
