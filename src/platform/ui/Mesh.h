#pragma once
// Triangles in an object's local space, before they are carried to the window: what images,
// text and world sprites hand to the Painter.
#include "../Vector.h"

#include <vector>

namespace Engine {

struct MeshVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White(); // multiplied by the widget's colour
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices; // triangles, counting from the first vertex

    void Clear() { vertices.clear(); indices.clear(); }
    // Adds a quad from corners given around it (two triangles 0-1-2, 0-2-3).
    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);
    // Sum of the triangles' areas, in local units.
    float Area() const;
};

} // namespace Engine
