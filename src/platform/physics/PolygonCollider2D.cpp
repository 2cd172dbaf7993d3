/*
 * Reduces any set of points to a convex, counter-clockwise polygon and emits it as one world-space
 * piece. Only a hull that fits replaces the stored corners, so BuildPieces can fill its fixed
 * array unchecked.
 */
#include "PolygonCollider2D.h"

#include "PoseMapping.h"

#include <algorithm>

namespace Engine {

namespace {
// Positive when o, a, b turn left, zero when they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Monotone chain: the hull's corners counter-clockwise, without points on its sides.
std::vector<Vector2> ConvexHull(std::vector<Vector2> p)
{
    std::sort(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3)
        return p;
    std::vector<Vector2> hull(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f)
            --k;
        hull[k++] = p[i];
    }
    // Walks back for the upper side; `lower` keeps the finished lower chain from being popped.
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f)
            --k;
        hull[k++] = p[i];
    }
    // The walk ends on p[0] again, so the repeat is dropped: a square reaches k = 5 and keeps 4.
    hull.resize(k - 1);
    return hull;
}
} // namespace

PolygonCollider2D::PolygonCollider2D() : m_Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

bool PolygonCollider2D::SetPoints(const std::vector<Vector2>& points)
{
    std::vector<Vector2> hull = ConvexHull(points);
    // Points on one line leave two corners and fail here, with the old shape kept.
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(MaxPoints))
        return false;
    m_Points = std::move(hull);
    ShapeChanged();
    return true;
}

void PolygonCollider2D::BuildPieces(const PoseMapping& pose, std::vector<WorldShape>& out) const
{
    Vector2 corners[MaxPoints];
    const int n = static_cast<int>(m_Points.size());
    for (int i = 0; i < n; ++i)
        corners[i] = pose.Apply(offset() + m_Points[static_cast<std::size_t>(i)]);
    out.push_back(WorldShape::Convex(corners, n, kind()));
}

} // namespace Engine
