#pragma once
// A gold ball that a skill summons to turn blocks into money. It flies and reflects like any
// ball; at every block it touches, every block within `m_CollRadius` of its centre (after
// the reflection) becomes a money block, shown at once with its coin, and the ball loses one
// of its `Lives`. Walls and obstacles cost it nothing. With no lives left it bursts into
// coins and is gone. Its speed is its own record's; it deals no damage.
//
// Lifecycle: cloned from its template by the skill, which hands it the managers and calls
// UpdateStats; the roster neither counts, updates nor resets it, and a completed level does
// not move it. It ends itself when its lives are used up.
#include "platform/Scene.h"
#include "playfield/Ball.h"

#include <cstdint>

class IAudioManager;

namespace Vantor::Gameplay::Balls {

class BlockMoneyBall : public Ball {
public:
    float Lives = 1.0f;
    float m_CollRadius = 1.0f;
    std::uint32_t m_CollMask = LayerMask(PhysicsLayer::Blocks);
    // Cloned as a child of the ball at every conversion; it ends itself.
    Engine::Template m_SplashAnimation;
    // Left where the ball bursts; it ends itself.
    Engine::Template m_ExplosionCoins;
    // Optional: the conversions and the burst are heard through it.
    IAudioManager* m_AudioManager = nullptr;

    void UpdateStats() override;
    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
    // Takes `impact` lives; without lives the ball bursts.
    void Lifetime(float impact);
};

} // namespace Vantor::Gameplay::Balls
