/*
 * Builds collider pieces in world space and computes the box around each one. Convex does the
 * clean-up for outlines: it drops repeated corners, measures the signed area, then either falls
 * back to Segment or Disc for a flat outline or stores a counter-clockwise one with outward
 * normals. Rectangle passes its corners through Convex first, so the same flatness test decides
 * whether its centre, axis and half sides are kept.
 */
#include "WorldShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Turns the direction a to b a quarter turn counter-clockwise: from (0,0) to (2,0) it gives (0,1).
// Coincident points give the zero vector instead of a division by zero.
Vector2 LeftNormal(Vector2 a, Vector2 b)
{
    const Vector2 e = b - a;
    const float len = e.Magnitude();
    return len > 0.0f ? Vector2{-e.y / len, e.x / len} : Vector2{};
}
} // namespace

WorldShape WorldShape::Disc(Vector2 centre, float radius, ShapeKind kind)
{
    WorldShape s;
    s.geometry = Geometry::Disc;
    s.kind = kind;
    s.centre = centre;
    s.radius = std::max(radius, 0.0f);
    return s;
}

WorldShape WorldShape::Segment(Vector2 a, Vector2 b, ShapeKind kind)
{
    WorldShape s;
    s.geometry = Geometry::Segment;
    s.kind = kind;
    s.count = 2;
    s.vertices[0] = a;
    s.vertices[1] = b;
    s.normals[0] = LeftNormal(a, b);
    // The normal of the way back from b to a, so each face of the segment has its own.
    s.normals[1] = -s.normals[0];
    return s;
}

WorldShape WorldShape::Rectangle(Vector2 centre, Vector2 axis, Vector2 half, ShapeKind kind)
{
    const Vector2 ay{-axis.y, axis.x};
    const Vector2 corners[4] = {centre - axis * half.x - ay * half.y, centre + axis * half.x - ay * half.y,
                                centre + axis * half.x + ay * half.y, centre - axis * half.x + ay * half.y};
    WorldShape s = Convex(corners, 4, kind);
    // Convex may have changed the geometry, and only a real outline may be relabelled; its
    // vertices and normals stay in the result beside the frame set below.
    if (s.geometry != Geometry::Convex)
        return s; // no area: a segment or a point
    s.geometry = Geometry::Rectangle;
    s.centre = centre;
    s.axis = axis;
    s.half = half;
    return s;
}

WorldShape WorldShape::Convex(const Vector2* points, int count, ShapeKind kind)
{
    // Points past MaxVertices are ignored, which keeps v and the shape's fixed arrays in bounds.
    count = std::clamp(count, 0, MaxVertices);
    if (count == 0)
        return Disc({}, 0.0f, kind);

    Aabb box;
    for (int i = 0; i < count; ++i)
        box.Add(points[i]);
    const float extent = std::max(box.maxX - box.minX, box.maxY - box.minY);

    // Drop repeated corners (a side of no length has no normal).
    Vector2 v[MaxVertices];
    int n = 0;
    // The tolerance grows with the outline: at an extent of 10, corners within 0.00001 of each
    // other count as one.
    const float same = 1e-6f * std::max(extent, 1e-30f);
    for (int i = 0; i < count; ++i)
        if (n == 0 || Vector2::Distance(points[i], v[n - 1]) > same)
            v[n++] = points[i];
    // The loop above compares neighbours only, so an outline closed by repeating its first corner
    // is trimmed here. One corner always remains, which the flat case needs for v[0].
    while (n > 1 && Vector2::Distance(v[n - 1], v[0]) <= same)
        --n;

    // Shoelace sum: positive for counter-clockwise corners, negative for clockwise ones. The unit
    // square gives 2 or -2.
    float twiceArea = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vector2 a = v[i];
        const Vector2 b = v[(i + 1) % n];
        twiceArea += a.x * b.y - a.y * b.x;
    }

    if (n < 3 || std::fabs(twiceArea) <= 1e-6f * extent * extent) {
        // Flat: the segment between the two corners farthest apart, or a point.
        Vector2 a = v[0];
        Vector2 b = v[0];
        float far = 0.0f;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const float d = (v[i] - v[j]).SqrMagnitude();
                if (d > far) {
                    far = d;
                    a = v[i];
                    b = v[j];
                }
            }
        return far > 0.0f ? Segment(a, b, kind) : Disc(a, 0.0f, kind);
    }

    // The normals below point outward only for counter-clockwise corners, so a clockwise outline
    // is turned round first.
    if (twiceArea < 0.0f)
        std::reverse(v, v + n);

    WorldShape s;
    s.geometry = Geometry::Convex;
    s.kind = kind;
    s.count = static_cast<std::uint8_t>(n);
    for (int i = 0; i < n; ++i) {
        s.vertices[i] = v[i];
        s.normals[i] = -LeftNormal(v[i], v[(i + 1) % n]); // outward: right of a counter-clockwise side
    }
    return s;
}

Aabb WorldShape::Bounds() const
{
    // A disc has no vertices; the other geometries, rectangles included, keep theirs and share the
    // loop.
    if (geometry == Geometry::Disc)
        return Aabb::Around(centre, radius, radius);
    Aabb box;
    for (int i = 0; i < count; ++i)
        box.Add(vertices[i]);
    return box;
}

} // namespace Engine
