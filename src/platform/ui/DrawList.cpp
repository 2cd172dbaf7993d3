#include "DrawList.h"

namespace Engine {

void DrawList::Clear()
{
    m_Vertices.clear();
    m_Indices.clear();
    m_Commands.clear();
}

void DrawList::AddTriangles(TextureId texture, const ClipRect& clip, std::span<const DrawVertex> vertices,
                            std::span<const int> indices)
{
    if (vertices.empty() || indices.size() < 3)
        return;
    const int base = static_cast<int>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    const std::size_t count = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < count; ++i)
        m_Indices.push_back(base + indices[i]);

    if (m_Commands.empty() || m_Commands.back().texture != texture || m_Commands.back().clip != clip) {
        DrawCommand command;
        command.texture = texture;
        command.clip = clip;
        command.firstIndex = static_cast<int>(m_Indices.size() - count);
        m_Commands.push_back(command);
    }
    m_Commands.back().indexCount += static_cast<int>(count);
}

void DrawList::AddQuad(TextureId texture, const ClipRect& clip, const DrawVertex (&corners)[4])
{
    static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, clip, corners, quad);
}

} // namespace Engine
