/*
 * Keeps at least two points at all times, so BuildPieces may take the front one unchecked.
 */
#include "EdgeCollider2D.h"

#include "PoseMapping.h"

namespace Engine {

EdgeCollider2D::EdgeCollider2D() : m_Points{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

bool EdgeCollider2D::SetPoints(std::vector<Vector2> points)
{
    if (points.size() < 2)
        return false;
    m_Points = std::move(points);
    ShapeChanged();
    return true;
}

void EdgeCollider2D::BuildPieces(const PoseMapping& pose, std::vector<WorldShape>& out) const
{
    // Each mapped point is carried over as the next start: points A, B, C give AB and BC, meeting
    // at exactly the same B.
    Vector2 previous = pose.Apply(offset() + m_Points.front());
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        const Vector2 next = pose.Apply(offset() + m_Points[i]);
        out.push_back(WorldShape::Segment(previous, next, kind()));
        previous = next;
    }
}

} // namespace Engine
