#include "WorldRenderer.h"

#include "../Transform.h"

namespace Engine {

Affine2D WorldRenderer::LocalToWorld() const
{
    const Transform& t = transform();
    const Vector3 p = t.position();
    const Vector3 s = t.lossyScale();
    return Affine2D::TRS({p.x, p.y}, t.rotationZ(), {s.x, s.y});
}

} // namespace Engine
