#include "BoxCollider2D.h"

#include "PoseMapping.h"

#include <cmath>

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size)
{
    m_Size = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void BoxCollider2D::BuildPieces(const PoseMapping& pose, std::vector<WorldShape>& out) const
{
    // Scale stretches the sides along the object's own axes, so a box stays a rectangle.
    const Vector2 centre = pose.Apply(offset());
    const Vector2 scale = pose.scale();
    const Vector2 half{std::fabs(scale.x) * m_Size.x * 0.5f, std::fabs(scale.y) * m_Size.y * 0.5f};
    out.push_back(WorldShape::Rectangle(centre, pose.axis(), half, kind()));
}

} // namespace Engine
