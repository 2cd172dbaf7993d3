#pragma once
// A convex polygon collider (triangles, hexagons, obstacles): local points around the
// offset, turned and scaled with the object. The points given are reduced to their convex
// hull, counter-clockwise, of at most eight corners. Lives and counts like every
// Collider2D.
#include "Collider2D.h"

#include <vector>

namespace Engine {

class PolygonCollider2D : public Collider2D {
public:
    static constexpr int MaxPoints = WorldShape::MaxVertices;

    PolygonCollider2D();

    // The hull corners in use, counter-clockwise.
    const std::vector<Vector2>& points() const { return m_Points; }
    // Takes the convex hull of the points. Returns false, and keeps the old shape, when the
    // hull has fewer than three corners or more than MaxPoints.
    bool SetPoints(const std::vector<Vector2>& points);

    ShapeKind kind() const override { return ShapeKind::Polygon; }
    void BuildPieces(const PoseMapping& pose, std::vector<WorldShape>& out) const override;

private:
    std::vector<Vector2> m_Points;
};

} // namespace Engine
