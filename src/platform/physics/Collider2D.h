#pragma once
// The base of the 2D colliders: a shape on its object's layer that circle casts can hit.
// A collider counts while its object is active in the hierarchy and the component is
// enabled: OnEnable adds it to the runtime's physics world and OnDisable takes it out
// again. The world reads the object's pose (world position, z rotation, lossy scale,
// layer) by itself; a shape edit (offset, radius, size, points) tells the world, which
// rebuilds the collider's world pieces before the next query.
#include "../Component.h"
#include "../Vector.h"
#include "WorldShape.h"

#include <cstdint>
#include <vector>

namespace Engine {

class PhysicsWorld;
class PoseMapping;

class Collider2D : public Component {
public:
    // Where the shape sits in the object's local space.
    Vector2 offset() const { return m_Offset; }
    void SetOffset(Vector2 offset);

    virtual ShapeKind kind() const = 0;
    // The collider's pieces in world space for one pose of its object (appended to `out`).
    virtual void BuildPieces(const PoseMapping& pose, std::vector<WorldShape>& out) const = 0;

    // True while the collider is in the physics world (active and enabled).
    bool inWorld() const { return m_World != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this after any change of their shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsWorld* m_World = nullptr;
    std::uint32_t m_WorldSlot = 0;
    Vector2 m_Offset;
};

} // namespace Engine
