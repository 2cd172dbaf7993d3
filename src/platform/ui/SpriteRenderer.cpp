/*
 * Builds one quad centred on the object's origin for each draw and gives it to a Painter holding
 * the transform to the window. Flipping and the choice of texture version work on a copy, so the
 * stored sprite stays as it was set.
 */
#include "SpriteRenderer.h"

#include "ImageMesh.h"
#include "Painter.h"
#include "TextureRegistry.h"
#include "../Runtime.h"
#include "../Scene.h"

#include <cmath>

#include <utility>

namespace Engine {

void SpriteRenderer::Draw(DrawList& list, const Affine2D& worldToWindow)
{
    if (m_Glow && !scene().runtime().quality().glows())
        return;
    Sprite s = m_Sprite;
    if (m_FlipX)
        std::swap(s.u0, s.u1);
    // Includes the object's own scale, so the width in pixels below follows it.
    const Affine2D toWindow = worldToWindow * LocalToWorld();
    // A whole picture drawn from the version nearest the pixels it covers.
    if (s.texture != 0 && s.u0 == 0.0f && s.v0 == 0.0f && s.u1 == 1.0f && s.v1 == 1.0f)
        s.texture = TextureRegistry::Shared().VersionFor(s.texture, std::fabs(m_Size.x * toWindow.UniformScale()));
    m_Mesh.Clear();
    ImageMesh::Simple(m_Mesh, {-m_Size.x * 0.5f, -m_Size.y * 0.5f, m_Size.x, m_Size.y}, s);
    Painter painter(list, toWindow, ClipRect{}, 1.0f);
    painter.Draw(s.texture, m_Mesh, m_Color);
}

} // namespace Engine
