#include "ShapeSweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

using V = Vector2;

float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }

bool Moving(const SweepRay& ray) { return ray.direction.x != 0.0f || ray.direction.y != 0.0f; }

// The normal for a centre that sits exactly on a point of the piece: against the motion.
V StillNormal(const SweepRay& ray) { return Moving(ray) ? -ray.direction : V{0.0f, 1.0f}; }

// First distance t in [0, maxT] at which the centre comes within `reach` of a point, for a
// centre that starts farther than that; `m` is the centre minus the point.
bool ReachPoint(V m, V u, float reach, float maxT, float& t)
{
    const float b = Dot(m, u);
    if (b >= 0.0f)
        return false; // not closing in
    const float c = Dot(m, m) - reach * reach;
    const float disc = b * b - c;
    if (disc < 0.0f)
        return false;
    // The nearer root, without cancellation; never before the start, should rounding put
    // a start that the overlap test found clear a hair inside.
    t = std::max(c / (std::sqrt(disc) - b), 0.0f);
    return t <= maxT;
}

// Unit direction from the point to the centre at the touch.
V TouchNormal(V centroid, V point, const SweepRay& ray)
{
    const V d = centroid - point;
    const float len = d.Magnitude();
    return len > 0.0f ? d / len : StillNormal(ray);
}

// The corner arcs of an outline or the ends of a segment: the earliest touch of any.
bool SweepCorners(const V* corners, int count, const SweepRay& ray, float maxT, SweepContact& out)
{
    bool hit = false;
    for (int i = 0; i < count; ++i) {
        float t = 0.0f;
        if (!ReachPoint(ray.origin - corners[i], ray.direction, ray.radius, maxT, t))
            continue;
        const V centroid = ray.origin + ray.direction * t;
        out = {t, corners[i], TouchNormal(centroid, corners[i], ray), ray.radius};
        maxT = t;
        hit = true;
    }
    return hit;
}

bool SweepDisc(const WorldShape& s, const SweepRay& ray, float maxT, SweepContact& out)
{
    const V m = ray.origin - s.centre;
    const float reach = ray.radius + s.radius;
    const float mm = Dot(m, m);
    if (mm <= reach * reach) {
        const float d = std::sqrt(mm);
        const V n = d > 0.0f ? m / d : StillNormal(ray);
        out = {0.0f, s.centre + n * s.radius, n, d - s.radius};
        return true;
    }
    float t = 0.0f;
    if (!ReachPoint(m, ray.direction, reach, maxT, t))
        return false;
    const V centroid = ray.origin + ray.direction * t;
    const V n = TouchNormal(centroid, s.centre, ray);
    out = {t, s.centre + n * s.radius, n, ray.radius};
    return true;
}

bool SweepSegment(const WorldShape& s, const SweepRay& ray, float maxT, SweepContact& out)
{
    const V a = s.vertices[0];
    const V b = s.vertices[1];
    const V e = b - a;
    const float len2 = Dot(e, e);
    const V fromA = ray.origin - a;
    const float r = ray.radius;

    const float along = len2 > 0.0f ? std::clamp(Dot(fromA, e) / len2, 0.0f, 1.0f) : 0.0f;
    const V closest = a + e * along;
    const V m = ray.origin - closest;
    const float d2 = Dot(m, m);
    if (d2 <= r * r) {
        const float d = std::sqrt(d2);
        V n;
        if (d > 0.0f)
            n = m / d;
        else if (len2 > 0.0f)
            n = Dot(s.normals[0], ray.direction) > 0.0f ? -s.normals[0] : s.normals[0];
        else
            n = StillNormal(ray);
        out = {0.0f, closest, n, d};
        return true;
    }
    if (!Moving(ray))
        return false;

    if (len2 > 0.0f) {
        // The side that faces the centre, pushed out by r.
        V side = s.normals[0];
        float height = Dot(fromA, side);
        if (height < 0.0f) {
            side = -side;
            height = -height;
        }
        const float closing = Dot(ray.direction, side);
        if (closing < 0.0f && height >= r) {
            const float t = (height - r) / -closing;
            const V centroid = ray.origin + ray.direction * t;
            const float at = Dot(centroid - a, e);
            if (at >= 0.0f && at <= len2) {
                // Entering the capsule through its flat side: nothing comes earlier.
                if (t > maxT)
                    return false;
                out = {t, centroid - side * r, side, r};
                return true;
            }
        }
    }
    return SweepCorners(s.vertices, len2 > 0.0f ? 2 : 1, ray, maxT, out);
}

bool SweepRectangle(const WorldShape& s, const SweepRay& ray, float maxT, SweepContact& out)
{
    // In the rectangle's frame: x along its axis, y along the axis's left normal.
    const V ax = s.axis;
    const V ay{-ax.y, ax.x};
    const V d = ray.origin - s.centre;
    const float px = Dot(d, ax), py = Dot(d, ay);
    const float hx = s.half.x, hy = s.half.y, r = ray.radius;
    const float sx = px < 0.0f ? -1.0f : 1.0f, sy = py < 0.0f ? -1.0f : 1.0f;
    const float ex = std::fabs(px) - hx, ey = std::fabs(py) - hy; // how far out, per axis

    if (ex <= r && ey <= r) {
        if (ex <= 0.0f && ey <= 0.0f) {
            // The centre is inside (or on) the rectangle: out through the nearest side.
            const bool xSide = ex >= ey;
            const V normal = xSide ? ax * sx : ay * sy;
            const float depth = xSide ? ex : ey;
            out = {0.0f, ray.origin - normal * depth, normal, depth};
            return true;
        }
        const float qx = std::max(ex, 0.0f), qy = std::max(ey, 0.0f);
        const float d2 = qx * qx + qy * qy;
        if (d2 <= r * r) {
            // A hair outside a side squares to nothing: out through that side.
            const float dist = std::sqrt(d2);
            const V normal = dist > 0.0f ? (ax * (sx * qx) + ay * (sy * qy)) / dist : (ex >= ey ? ax * sx : ay * sy);
            out = {0.0f, ray.origin - normal * dist, normal, dist};
            return true;
        }
    }
    if (!Moving(ray))
        return false;

    // Entering through the side facing the centre on either axis, pushed out by r.
    const float ux = Dot(ray.direction, ax), uy = Dot(ray.direction, ay);
    float entry = std::numeric_limits<float>::infinity();
    V normal;
    if (ex >= r && sx * ux < 0.0f) {
        const float t = (ex - r) / -(sx * ux);
        if (std::fabs(py + uy * t) <= hy) {
            entry = t;
            normal = ax * sx;
        }
    }
    if (ey >= r && sy * uy < 0.0f) {
        const float t = (ey - r) / -(sy * uy);
        if (std::fabs(px + ux * t) <= hx && t < entry) {
            entry = t;
            normal = ay * sy;
        }
    }
    if (entry < std::numeric_limits<float>::infinity()) {
        if (entry > maxT)
            return false;
        const V centroid = ray.origin + ray.direction * entry;
        out = {entry, centroid - normal * r, normal, r};
        return true;
    }
    return SweepCorners(s.vertices, 4, ray, maxT, out);
}

bool SweepConvex(const WorldShape& s, const SweepRay& ray, float maxT, SweepContact& out)
{
    const int n = s.count;
    const float r = ray.radius;
    float separation[WorldShape::MaxVertices];
    float deepest = -std::numeric_limits<float>::infinity();
    int face = 0;
    for (int i = 0; i < n; ++i) {
        separation[i] = Dot(ray.origin - s.vertices[i], s.normals[i]);
        if (separation[i] > deepest) {
            deepest = separation[i];
            face = i;
        }
    }

    if (deepest <= r) {
        if (deepest <= 0.0f) {
            // The centre is inside (or on) the outline: out through the nearest side.
            const V normal = s.normals[face];
            out = {0.0f, ray.origin - normal * deepest, normal, deepest};
            return true;
        }
        // Outside but within r of a side's line: measure to the outline itself.
        float best = std::numeric_limits<float>::infinity();
        V closest;
        int closestSide = face;
        bool atCorner = false;
        for (int i = 0; i < n; ++i) {
            const V a = s.vertices[i];
            const V e = s.vertices[(i + 1) % n] - a;
            const float along = Dot(ray.origin - a, e) / Dot(e, e);
            const V q = a + e * std::clamp(along, 0.0f, 1.0f);
            const float d2 = (ray.origin - q).SqrMagnitude();
            if (d2 < best) {
                best = d2;
                closest = q;
                closestSide = i;
                atCorner = along <= 0.0f || along >= 1.0f;
            }
        }
        if (best <= r * r) {
            // Closest to the inside of a side: out along that side's normal, which is the
            // direction to the centre without its rounding (a centre on a slanted side rounds
            // to a hair beside it, or measures no distance at all). Closest to a corner:
            // towards the centre, or out of the nearest side for a centre on the corner.
            const float d = std::sqrt(best);
            V normal = s.normals[closestSide];
            if (atCorner)
                normal = d > 0.0f ? (ray.origin - closest) / d : s.normals[face];
            out = {0.0f, closest, normal, d};
            return true;
        }
    }
    if (!Moving(ray))
        return false;

    // Entering through a side pushed out by r: the path crosses that side's line within
    // the side's length. For a convex outline that crossing is the one entry point.
    float entry = std::numeric_limits<float>::infinity();
    int entryFace = -1;
    for (int i = 0; i < n; ++i) {
        const float closing = Dot(ray.direction, s.normals[i]);
        if (closing >= 0.0f || separation[i] < r)
            continue;
        const float t = (separation[i] - r) / -closing;
        const V a = s.vertices[i];
        const V e = s.vertices[(i + 1) % n] - a;
        const float at = Dot(ray.origin + ray.direction * t - a, e);
        if (at >= 0.0f && at <= Dot(e, e) && t < entry) {
            entry = t;
            entryFace = i;
        }
    }
    if (entryFace >= 0) {
        if (entry > maxT)
            return false;
        const V normal = s.normals[entryFace];
        const V centroid = ray.origin + ray.direction * entry;
        out = {entry, centroid - normal * r, normal, r};
        return true;
    }
    // Otherwise the path can only enter through a corner arc.
    return SweepCorners(s.vertices, n, ray, maxT, out);
}

} // namespace

bool SweepCircle(const WorldShape& shape, const SweepRay& ray, float maxDistance, SweepContact& contact)
{
    switch (shape.geometry) {
    case Geometry::Disc:
        return SweepDisc(shape, ray, maxDistance, contact);
    case Geometry::Segment:
        return SweepSegment(shape, ray, maxDistance, contact);
    case Geometry::Rectangle:
        return SweepRectangle(shape, ray, maxDistance, contact);
    case Geometry::Convex:
        return SweepConvex(shape, ray, maxDistance, contact);
    }
    return false;
}

} // namespace Engine
