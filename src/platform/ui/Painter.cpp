#include "Painter.h"

#include <cmath>

namespace Engine {

Painter::Painter(DrawList& list, const Affine2D& localToWindow, const ClipRect& clip, float alpha)
    : m_List(list), m_Matrix(localToWindow), m_Clip(clip), m_Alpha(alpha), m_PixelScale(localToWindow.UniformScale())
{
}

std::uint8_t Painter::ToByte(float channel)
{
    const float v = Mathf::Clamp01(channel) * 255.0f + 0.5f;
    return static_cast<std::uint8_t>(v);
}

void Painter::Draw(TextureId texture, const Mesh& mesh, Color color)
{
    if (mesh.indices.size() < 3)
        return;
    const float alpha = color.a * m_Alpha;
    if (alpha <= 0.0f)
        return;
    m_Scratch.clear();
    m_Scratch.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        DrawVertex out;
        out.position = m_Matrix.Apply(v.position);
        out.r = ToByte(color.r * v.color.r);
        out.g = ToByte(color.g * v.color.g);
        out.b = ToByte(color.b * v.color.b);
        out.a = ToByte(alpha * v.color.a);
        out.uv = v.uv;
        m_Scratch.push_back(out);
    }
    m_List.AddTriangles(texture, m_Clip, m_Scratch, mesh.indices);
}

} // namespace Engine
