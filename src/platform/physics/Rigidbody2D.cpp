/*
 * Moves an object by its velocity over one fixed step and reports the move to the physics world; a
 * zero velocity skips both.
 */
#include "Rigidbody2D.h"

#include "../GameObject.h"
#include "../Runtime.h"
#include "../Scene.h"
#include "../Time.h"
#include "PhysicsWorld.h"

namespace Engine {

void Rigidbody2D::FixedUpdate()
{
    if (m_Velocity.x == 0.0f && m_Velocity.y == 0.0f)
        return;
    Transform& t = transform();
    const float step = static_cast<float>(TimeState::FixedStep);
    t.SetPosition(t.position() + Vector3(m_Velocity * step));
    scene().runtime().physics().MarkMoved(gameObject());
}

} // namespace Engine
