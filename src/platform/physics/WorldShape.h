#pragma once
// One piece of a collider in world space, as the physics world stores it for the sweeps:
// a disc, a segment, a rectangle (centre, axis, half sides: the blocks, swept in their own
// frame), or a convex outline (counter-clockwise, with outward unit normals).
// A circle, box or polygon collider is one piece; an edge collider is one piece per
// segment. Rebuilt by the world whenever its collider moves or changes shape; outlines
// squashed flat (a zero scale, a box of no height) become a segment or a point.
#include "Aabb.h"
#include "../Vector.h"

#include <cstdint>

namespace Engine {

// The kind of collider a piece belongs to; it also breaks ties between equal hits.
enum class ShapeKind : std::uint8_t { Circle = 0, Box = 1, Polygon = 2, Edge = 3 };

enum class Geometry : std::uint8_t { Disc, Segment, Rectangle, Convex };

struct WorldShape {
    static constexpr int MaxVertices = 8;

    Geometry geometry = Geometry::Disc;
    ShapeKind kind = ShapeKind::Circle;
    std::uint8_t count = 0;       // vertices of a convex outline, 2 for a segment
    float radius = 0.0f;          // disc radius
    Vector2 centre;               // disc or rectangle centre
    Vector2 axis{1.0f, 0.0f};     // rectangle: its local x axis, unit
    Vector2 half;                 // rectangle: half sides along axis and its left normal
    Vector2 vertices[MaxVertices];
    Vector2 normals[MaxVertices]; // normals[i] belongs to the side vertices[i] -> vertices[i + 1]

    static WorldShape Disc(Vector2 centre, float radius, ShapeKind kind);
    // A two-sided segment; normals[0] is its left normal (zero when a == b).
    static WorldShape Segment(Vector2 a, Vector2 b, ShapeKind kind);
    // A rectangle turned so that its local x axis is `axis` (unit); flat ones become segments.
    static WorldShape Rectangle(Vector2 centre, Vector2 axis, Vector2 half, ShapeKind kind);
    // The outline of a convex polygon, in either winding, at most MaxVertices points.
    static WorldShape Convex(const Vector2* points, int count, ShapeKind kind);

    Aabb Bounds() const;
};

} // namespace Engine
