#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Sdf::Circle(Vector2 p, Vector2 centre, float radius) { return (p - centre).Magnitude() - radius; }

float Sdf::RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius)
{
    const Vector2 d = p - centre;
    const Vector2 q{std::fabs(d.x) - halfSize.x + radius, std::fabs(d.y) - halfSize.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Sdf::Segment(Vector2 p, Vector2 a, Vector2 b, float radius)
{
    const Vector2 pa = p - a, ba = b - a;
    const float len = Vector2::Dot(ba, ba);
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
    angle = angle - period * std::floor(angle / period) - an;
    const float len = d.Magnitude();
    Vector2 q{len * std::cos(angle), len * std::fabs(std::sin(angle))};
    q -= acs * radius;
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
        inside = std::max(inside, side);
        if (side > 0.0f) {
            out = true;
            const float d = Segment(p, a, b, 0.0f);
            outside = outside == 0.0f ? d : std::min(outside, d);
        }
    }
    return out ? outside : inside;
}

float Sdf::Ring(Vector2 p, Vector2 centre, float radius, float thickness)
{
    return std::fabs(Circle(p, centre, radius)) - thickness * 0.5f;
}

} // namespace Engine
