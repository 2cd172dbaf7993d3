#pragma once
// A burning rock that a skill summons. It flies and sweeps like any ball, but a block does
// not stop it: whenever its sweep touches one, every block within `m_CollRadius` of its
// centre is destroyed outright, whatever its life, and pays its full reward; the meteor
// flies on through. Every wall or obstacle it bounces off costs it one of its `m_Lives`;
// with none left it bursts into a fire explosion, leaves its smoke trail hanging behind and
// is gone. Its speed is its own record's: the roster's bonuses do not reach it.
//
// Lifecycle: cloned from its template by the skill, which hands it the managers and calls
// UpdateStats; the roster neither counts, updates nor resets it, and a completed level does
// not move it. It ends itself when its lives are used up.
#include "platform/Scene.h"
#include "playfield/Ball.h"

#include <cstdint>

class IAudioManager;

namespace Vantor::Gameplay::Balls {

class MeteorBall : public Ball {
public:
    float m_Lives = 1.0f;
    float m_CollRadius = 1.0f;
    std::uint32_t m_CollMask = LayerMask(PhysicsLayer::Blocks);
    // Left where the meteor bursts; it ends itself.
    Engine::Template m_FireExplosion;
    // The smoke trail, a child that is let go at the burst so that it fades where it hung.
    Engine::GameObject* m_HeavySmoke = nullptr;
    // Optional: the impact and the burst are heard through it.
    IAudioManager* m_AudioManager = nullptr;

    void UpdateStats() override;
    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
    void ObstacleContact(const Engine::RaycastHit2D& hit) override;
    void InitializeGraphic() override {}
    // Takes `impact` lives; without lives the meteor bursts.
    void Lifetime(float impact);
};

} // namespace Vantor::Gameplay::Balls
