#pragma once
// A body that carries its object through the play field at a set velocity (drones): on
// every physics step it moves the object by velocity times the step's fixed length, and
// tells the physics world that the colliders on and under the object moved, so casts
// later in the same step already see them at the new place. No forces, no contacts.
#include "../Component.h"
#include "../Vector.h"

namespace Engine {

class Rigidbody2D : public Component {
public:
    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }

protected:
    void FixedUpdate() override;

private:
    Vector2 m_Velocity;
};

} // namespace Engine
