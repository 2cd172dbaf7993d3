#include "SpriteRenderer.h"

#include "ImageMesh.h"
#include "Painter.h"

#include <utility>

namespace Engine {

void SpriteRenderer::Draw(DrawList& list, const Affine2D& worldToWindow)
{
    Sprite s = m_Sprite;
    if (m_FlipX)
        std::swap(s.u0, s.u1);
    m_Mesh.Clear();
    ImageMesh::Simple(m_Mesh, {-m_Size.x * 0.5f, -m_Size.y * 0.5f, m_Size.x, m_Size.y}, s);
    Painter painter(list, worldToWindow * LocalToWorld(), ClipRect{}, 1.0f);
    painter.Draw(s.texture, m_Mesh, m_Color);
}

} // namespace Engine
