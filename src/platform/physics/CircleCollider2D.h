#pragma once
// A disc collider: a radius around the object's position plus the offset. The radius
// grows with the larger of the object's two world scale factors, so a scaled circle stays
// round. Lives and counts like every Collider2D.
#include "Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_Radius; }
    // A negative radius counts as 0 (a point).
    void SetRadius(float radius);

    ShapeKind kind() const override { return ShapeKind::Circle; }
    void BuildPieces(const PoseMapping& pose, std::vector<WorldShape>& out) const override;

private:
    float m_Radius = 0.5f;
};

} // namespace Engine
