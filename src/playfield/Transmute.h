#pragma once
// The wave of a transmute drone: a ring growing from where the drone was shot down that
// turns every block it reaches into a money block. The block keeps its life and pays the
// money block's reward when it breaks; a block already a money block is left alone. The
// radius grows on physics steps; the frame ticks convert what it covers. Its picture, a
// ring, grows with it.
//
// Lifecycle: cloned by a drone under the event manager's parent of waves; at start it
// begins to grow and tweens its picture to the end scale over the wave's duration; when the
// duration has passed it converts what the full radius covers and destroys itself.
#include "foundation/PhysicsLayer.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <cstdint>

namespace Engine {
class Transform;
}
namespace Vantor::Gameplay::Balls {
class Block;
}

class Transmute : public Engine::Component {
public:
    // Authored on the template.
    float m_EndRadius = 4.0f;
    float m_Timer = 1.5f; // seconds
    std::uint32_t m_CollMask = LayerMask(PhysicsLayer::Blocks);
    Engine::Transform* m_Image = nullptr; // the ring picture, optional
    float m_ImageEndScale = 34.5f;

    float m_CollRadius = 0.0f; // the current radius

    // How long a converted block's bounce lasts, one way, and how far it swells.
    static constexpr float c_BounceSeconds = 0.25f;
    static constexpr float c_BounceScale = 1.5f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine Grow();
    void Convert(float radius);
    void Bounce(Vantor::Gameplay::Balls::Block& block);
};
