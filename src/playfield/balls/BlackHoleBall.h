#pragma once
// A black hole that a skill summons. It grows in over two seconds from the moment it
// appears and drains the blocks around it: at once and then every `PulseInterval` seconds,
// every block within `m_CollRadius` of its centre loses a fifth of its full life, so an
// unhurt block that stays in range breaks at the fifth pulse. It passes through blocks
// (still bouncing off the walls behind them) and every wall or obstacle it bounces off costs
// it one of its `m_Lives`; after the last one it shrinks away over a second and a half,
// still moving and pulsing, and is gone. Speed and damage are its own record's.
//
// Lifecycle: cloned from its template by the skill, which hands it the managers and calls
// UpdateStats; its start begins the pulses and the growth. The roster neither counts,
// updates nor resets it, and a completed level does not move it. It ends itself when its
// shrinking ends.
#include "playfield/Ball.h"

#include <cstdint>

class IAudioManager;

namespace Vantor::Gameplay::Balls {

class BlackHoleBall : public Ball {
public:
    static constexpr float PulseInterval = 0.2f; // seconds between two drains
    static constexpr float GrowTime = 2.0f;      // seconds from nothing to full size
    static constexpr float ShrinkTime = 1.5f;    // seconds from full size to nothing

    float m_Lives = 1.0f;
    float m_CollRadius = 1.0f;
    std::uint32_t m_CollMask = LayerMask(PhysicsLayer::Blocks);
    Engine::GameObject* m_Graphic = nullptr; // the core and its swirl; it scales with the root
    // Optional: its hum is heard through it.
    IAudioManager* m_AudioManager = nullptr;

    void UpdateStats() override;
    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
    void ObstacleContact(const Engine::RaycastHit2D& hit) override;
    void InitializeGraphic() override {}
    // Every block around loses a fifth of its full life.
    void AOEDamage();
    // Takes a life; after the last one the black hole shrinks away.
    void Lifetime();

    bool IsVanishing() const { return m_Vanishing; }

protected:
    void Start() override;

private:
    bool m_Vanishing = false;
};

} // namespace Vantor::Gameplay::Balls
