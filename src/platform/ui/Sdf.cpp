/*
 * Computes each distance from the arguments alone, with no shared state. The simple shapes serve
 * the others: Ring and UnevenCapsule use Circle, RoundedPolygon uses ConvexPolygon, and that uses
 * Segment for points outside. Round edges come from measuring to a smaller shape and subtracting
 * the radius.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Sdf::Circle(Vector2 p, Vector2 centre, float radius) { return (p - centre).Magnitude() - radius; }

float Sdf::RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius)
{
    const Vector2 d = p - centre;
    // Folded into one quadrant and measured from the box shrunk by the radius. With halfSize 10 x
    // 5, radius 2 and d = (13, 0), q is (5, -3) and the result 5 - 2 = 3.
    const Vector2 q{std::fabs(d.x) - halfSize.x + radius, std::fabs(d.y) - halfSize.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Sdf::Segment(Vector2 p, Vector2 a, Vector2 b, float radius)
{
    const Vector2 pa = p - a, ba = b - a;
    const float len = Vector2::Dot(ba, ba);
    // The nearest point's fraction along the segment; when both ends coincide it stays at a, which
    // leaves a circle.
    const float h = len > 0.0f ? Mathf::Clamp01(Vector2::Dot(pa, ba) / len) : 0.0f;
    return (pa - ba * h).Magnitude() - radius;
}

float Sdf::Star(Vector2 p, Vector2 centre, float radius, int points, float sharpness)
{
    const float an = Mathf::PI / static_cast<float>(points);
    const float en = Mathf::PI / sharpness;
    const Vector2 acs{std::cos(an), std::sin(an)};
    const Vector2 ecs{std::cos(en), std::sin(en)};
    const Vector2 d = p - centre;
    const float period = 2.0f * an;
    float angle = std::atan2(d.x, d.y);
    // Folds the angle, taken from straight up, into one sector from -an to an; the fabs below
    // mirrors it, so one edge stands for the whole outline. With 5 points a sector spans 72
    // degrees and its tip lies at 36.
    angle = angle - period * std::floor(angle / period) - an;
    const float len = d.Magnitude();
    Vector2 q{len * std::cos(angle), len * std::fabs(std::sin(angle))};
    q -= acs * radius;
    // q is now relative to the tip. This takes the nearest point on the edge leaving the tip, no
    // further than the notch, where y reaches 0.
    q += ecs * Mathf::Clamp(-Vector2::Dot(q, ecs), 0.0f, radius * acs.y / ecs.y);
    return q.Magnitude() * (q.x < 0.0f ? -1.0f : 1.0f);
}

float Sdf::ConvexPolygon(Vector2 p, std::span<const Vector2> corners)
{
    float inside = -1e9f;
    float outside = 0.0f;
    bool out = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[(i + 1) % corners.size()];
        const Vector2 edge = b - a;
        const Vector2 normal = Vector2{edge.y, -edge.x}.Normalized(); // outward for counter-clockwise
        const float side = Vector2::Dot(p - a, normal);
        // Inside, every side is negative, so the largest belongs to the nearest edge.
        inside = std::max(inside, side);
        if (side > 0.0f) {
            out = true;
            const float d = Segment(p, a, b, 0.0f);
            // Zero means no edge measured yet; d itself is above 0 here because side is.
            outside = outside == 0.0f ? d : std::min(outside, d);
        }
    }
    return out ? outside : inside;
}

float Sdf::RoundedPolygon(Vector2 p, std::span<const Vector2> corners, float radius)
{
    // The polygon shrunk by the radius (every edge moved inwards), then grown back round.
    constexpr std::size_t c_MaxCorners = 16;
    Vector2 inset[c_MaxCorners];
    const std::size_t n = std::min(corners.size(), c_MaxCorners);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 previous = corners[(i + n - 1) % n];
        const Vector2 here = corners[i];
        const Vector2 next = corners[(i + 1) % n];
        const Vector2 e0 = (here - previous).Normalized();
        const Vector2 e1 = (next - here).Normalized();
        const Vector2 n0{-e0.y, e0.x}; // inward for counter-clockwise corners
        const Vector2 n1{-e1.y, e1.x};
        const float join = 1.0f + Vector2::Dot(n0, n1);
        // Moves the corner so that both its edges shift inwards by the radius: a square's corner
        // at (0, 0) with radius 2 goes to (2, 2). Edges that double back bring join near 0, so
        // they use one normal instead of a huge quotient.
        inset[i] = join > 1e-4f ? here + (n0 + n1) * (radius / join) : here + n0 * radius;
    }
    return ConvexPolygon(p, std::span<const Vector2>(inset, n)) - radius;
}

float Sdf::UnevenCapsule(Vector2 p, Vector2 a, Vector2 b, float ra, float rb)
{
    // In the frame of the cone: a at the origin, b straight up at height h.
    const Vector2 axis = b - a;
    const float h = axis.Magnitude();
    if (h <= 1e-6f)
        return Circle(p, a, std::max(ra, rb));
    const Vector2 up = axis / h;
    const Vector2 d = p - a;
    const Vector2 q{std::fabs(d.x * up.y - d.y * up.x), Vector2::Dot(d, up)};
    const float s = (ra - rb) / h;
    if (std::fabs(s) >= 1.0f) // one circle holds the other
        return std::min(q.Magnitude() - ra, (q - Vector2{0.0f, h}).Magnitude() - rb);
    const float c = std::sqrt(1.0f - s * s);
    // Position along the line touching both circles: below 0 the circle at a is nearest, beyond c
    // * h the one at b. With ra 3, rb 1 and h 4, s is 0.5 and that line is about 3.46 long.
    const float k = Vector2::Dot(q, Vector2{-s, c});
    if (k < 0.0f)
        return q.Magnitude() - ra;
    if (k > c * h)
        return (q - Vector2{0.0f, h}).Magnitude() - rb;
    return Vector2::Dot(q, Vector2{c, s}) - ra;
}

float Sdf::Ring(Vector2 p, Vector2 centre, float radius, float thickness)
{
    return std::fabs(Circle(p, centre, radius)) - thickness * 0.5f;
}

} // namespace Engine
