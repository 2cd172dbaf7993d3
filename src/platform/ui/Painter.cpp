/*
 * Turns a local mesh into window vertices for the draw list: positions go through the matrix, and
 * colours are the product of widget and vertex colour, with the painter's alpha on top. The
 * vertices are built in a scratch buffer that belongs to the list, so each Draw overwrites the
 * last one's.
 */
#include "Painter.h"

#include <cmath>

namespace Engine {

Painter::Painter(DrawList& list, const Affine2D& localToWindow, const ClipRect& clip, float alpha)
    : m_List(list), m_Matrix(localToWindow), m_Clip(clip), m_Alpha(alpha), m_PixelScale(localToWindow.UniformScale())
{
}

std::uint8_t Painter::ToByte(float channel)
{
    // The added half rounds to the nearest byte, as the cast cuts off: 0.5 gives 128. A full
    // channel reaches 255.5 and still ends as 255.
    const float v = Mathf::Clamp01(channel) * 255.0f + 0.5f;
    return static_cast<std::uint8_t>(v);
}

void Painter::Draw(TextureId texture, const Mesh& mesh, Color color)
{
    if (mesh.indices.size() < 3 || mesh.vertices.empty())
        return;
    const float alpha = color.a * m_Alpha;
    if (alpha <= 0.0f)
        return;
    std::vector<DrawVertex>& scratch = m_List.scratch();
    scratch.resize(mesh.vertices.size());
    // Most meshes colour their vertices alike (white, or one colour a run): the bytes of a
    // colour are worked out once for the vertices that share it.
    Color last = mesh.vertices.front().color;
    std::uint8_t r = ToByte(color.r * last.r), g = ToByte(color.g * last.g), b = ToByte(color.b * last.b),
                 a = ToByte(alpha * last.a);
    DrawVertex* out = scratch.data();
    for (const MeshVertex& v : mesh.vertices) {
        // Only the previous vertex's colour is remembered, so colours in the order A A B B A are
        // converted three times.
        if (!(v.color == last)) {
            last = v.color;
            r = ToByte(color.r * last.r);
            g = ToByte(color.g * last.g);
            b = ToByte(color.b * last.b);
            a = ToByte(alpha * last.a);
        }
        out->position = m_Matrix.Apply(v.position);
        out->r = r;
        out->g = g;
        out->b = b;
        out->a = a;
        out->uv = v.uv;
        ++out;
    }
    m_List.AddTriangles(texture, m_Clip, scratch, mesh.indices);
}

} // namespace Engine
