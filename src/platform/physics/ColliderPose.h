#pragma once
// Where a collider stands in the world: its object's world position, z rotation, lossy
// scale and layer, as last read from the transform. The physics world keeps one per
// collider and compares it with the live transform to find colliders that moved.
#include "../Vector.h"

namespace Engine {

struct ColliderPose {
    Vector2 position;
    float rotationZ = 0.0f; // degrees
    Vector2 scale{1.0f, 1.0f};
    int layer = 0;

    bool operator==(const ColliderPose&) const = default;
};

} // namespace Engine
