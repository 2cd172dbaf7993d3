#pragma once
// The spawn wave: a circle growing from a point of the field that makes every block it
// reaches appear. One per scene, started by the level manager at start and at every
// completed level; a wave started while one runs replaces it. The radius grows on physics
// steps; the frame ticks reveal what it covers. Its last pass covers the full end radius,
// so no block inside it stays hidden.
#include "foundation/IWired.h"
#include "foundation/PhysicsLayer.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <cstdint>

namespace Engine {
class Transform;
}

class FX_Block_Spawn : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    // Authored.
    Engine::Transform* FX_SpawnPoint = nullptr;
    float m_EndRadius = 0.0f;
    float m_Timer = 0.0f; // seconds
    std::uint32_t m_CollMask = LayerMask(PhysicsLayer::Blocks);

    float m_CollRadius = 0.0f;
    bool IsActive = false;

    // Starts the wave after `delay` scaled seconds, stopping one that runs.
    void Play(float delay);
    Engine::Routine LerpRadius(float delay);

protected:
    void Update() override;

private:
    void Reveal(float radius);

    Engine::RoutineHandle m_Wave;
};
