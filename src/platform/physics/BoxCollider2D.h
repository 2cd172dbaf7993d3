#pragma once
// A rectangle collider: `size` centred on the offset in the object's local space, so it
// turns with the object's z rotation and stretches with its scale. Blocks use it. Lives
// and counts like every Collider2D.
#include "Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_Size; }
    // Negative sides count by their length.
    void SetSize(Vector2 size);

    ShapeKind kind() const override { return ShapeKind::Box; }
    void BuildPieces(const PoseMapping& pose, std::vector<WorldShape>& out) const override;

private:
    Vector2 m_Size{1.0f, 1.0f};
};

} // namespace Engine
