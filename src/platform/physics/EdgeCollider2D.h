#pragma once
// A polyline collider for walls: the segments between consecutive local points, moved,
// turned and scaled with the object. Both sides of a segment are solid, so a ball meets a
// wall from either side. Each segment is its own piece in the physics world. Lives and
// counts like every Collider2D.
#include "Collider2D.h"

#include <vector>

namespace Engine {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& points() const { return m_Points; }
    // Returns false, and keeps the old line, for fewer than two points.
    bool SetPoints(std::vector<Vector2> points);

    ShapeKind kind() const override { return ShapeKind::Edge; }
    void BuildPieces(const PoseMapping& pose, std::vector<WorldShape>& out) const override;

private:
    std::vector<Vector2> m_Points;
};

} // namespace Engine
