/*
 * Turns the image's settings into a mesh and hands it to the painter with the tinted colour. Draw
 * rebuilds the mesh each time, so setters need no dirty flag.
 */
#include "Image.h"

#include "Painter.h"
#include "UIRect.h"

namespace Engine {

void Image::BuildMesh(Mesh& out) const
{
    out.Clear();
    Rect r = rectTransform().rect();
    // Fitted first, so that filling and slicing work on the fitted rect.
    if (m_PreserveAspect)
        r = ImageMesh::PreserveAspect(r, m_Sprite);
    if (m_FillMethod != FillMethod::None)
        ImageMesh::Filled(out, r, m_Sprite, m_FillMethod, m_FillAmount);
    else if (m_Sliced && m_Sprite.HasBorder())
        ImageMesh::Sliced(out, r, m_Sprite, 1.0f / m_PixelsPerUnit);
    else
        ImageMesh::Simple(out, r, m_Sprite);
}

void Image::Draw(Painter& painter, Color tint)
{
    BuildMesh(m_Mesh);
    const Color c{m_Color.r * tint.r, m_Color.g * tint.g, m_Color.b * tint.b, m_Color.a * tint.a};
    painter.Draw(m_Sprite.texture, m_Mesh, c);
}

} // namespace Engine
