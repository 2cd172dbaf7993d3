/*
 * Flattens a renderer's transform to 2D and lists the renderer with its scene's UISystem while it
 * is enabled.
 */
#include "WorldRenderer.h"

#include "../Transform.h"
#include "UISystem.h"

namespace Engine {

Affine2D WorldRenderer::LocalToWorld() const
{
    const Transform& t = transform();
    const Vector3 p = t.position();
    const Vector3 s = t.lossyScale();
    return Affine2D::TRS({p.x, p.y}, t.rotationZ(), {s.x, s.y});
}

void WorldRenderer::SetSortingOrder(int order)
{
    if (order == m_SortingOrder)
        return;
    UISystem* system = isEnabledInScene() ? UISystem::Find(scene()) : nullptr;
    // Taken out before the order changes and put back after, because the list is kept sorted by
    // that order; a disabled renderer only stores it.
    if (system != nullptr)
        system->Remove(*this);
    m_SortingOrder = order;
    if (system != nullptr)
        system->Add(*this);
}

void WorldRenderer::OnEnable()
{
    if (UISystem* system = UISystem::Find(scene()))
        system->Add(*this);
}

void WorldRenderer::OnDisable()
{
    if (UISystem* system = UISystem::Find(scene()))
        system->Remove(*this);
}

} // namespace Engine
