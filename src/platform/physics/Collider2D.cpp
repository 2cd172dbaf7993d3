/*
 * Enters and leaves the physics world as the component is enabled and disabled. m_World doubles as
 * the membership flag, so a shape edit outside the world marks nothing.
 */
#include "Collider2D.h"

#include "../Runtime.h"
#include "../Scene.h"
#include "PhysicsWorld.h"

namespace Engine {

void Collider2D::SetOffset(Vector2 offset)
{
    m_Offset = offset;
    ShapeChanged();
}

void Collider2D::OnEnable()
{
    if (m_World == nullptr)
        scene().runtime().physics().Add(*this);
}

void Collider2D::OnDisable()
{
    if (m_World != nullptr)
        m_World->Remove(*this);
}

void Collider2D::ShapeChanged()
{
    if (m_World != nullptr)
        m_World->MarkDirty(*this);
}

} // namespace Engine
