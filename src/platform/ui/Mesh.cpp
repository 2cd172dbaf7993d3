/*
 * Appends quads to an indexed triangle mesh and sums the area of its triangles.
 */
#include "Mesh.h"

#include <cmath>

namespace Engine {

void Mesh::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d)
{
    // Taken before the vertices are added: with 4 already there, the new indices are 4, 5, 6, 4,
    // 6, 7.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    vertices.push_back(d);
    for (int i : {0, 1, 2, 0, 2, 3})
        indices.push_back(base + i);
}

float Mesh::Area() const
{
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 p = vertices[static_cast<std::size_t>(indices[i])].position;
        const Vector2 q = vertices[static_cast<std::size_t>(indices[i + 1])].position;
        const Vector2 r = vertices[static_cast<std::size_t>(indices[i + 2])].position;
        // Half the cross product of two sides; the absolute value makes the winding irrelevant.
        area += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return area;
}

} // namespace Engine
