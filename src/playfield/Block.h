#pragma once
// A block of the play field: it carries a life count, takes the balls' hits and breaks at
// zero. What a broken block pays, its kinds (burning, freezing, money) and its return to
// the shape pools come with the block supply; for now a block loses life and, at zero,
// leaves the field once.
#include "platform/Component.h"

namespace Vantor::Gameplay::Balls {

class Block : public Engine::Component {
public:
    float m_BlockLife = 10.0f;
    bool IsDestroyed = false;
    // Total damage taken, for the developer panel and tests.
    float DamageTaken = 0.0f;
    int Hits = 0;

    virtual void BlockHit(float damage);

protected:
    virtual void BlockDestroyed();
};

} // namespace Vantor::Gameplay::Balls
