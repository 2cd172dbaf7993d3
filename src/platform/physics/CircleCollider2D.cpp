/*
 * Clamps a negative radius to zero and turns the circle into a single world disc, scaled by the
 * pose's MaxAbsScale.
 */
#include "CircleCollider2D.h"

#include "PoseMapping.h"

#include <algorithm>

namespace Engine {

void CircleCollider2D::SetRadius(float radius)
{
    m_Radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CircleCollider2D::BuildPieces(const PoseMapping& pose, std::vector<WorldShape>& out) const
{
    out.push_back(WorldShape::Disc(pose.Apply(offset()), m_Radius * pose.MaxAbsScale(), kind()));
}

} // namespace Engine
