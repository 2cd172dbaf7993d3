#pragma once
// What a circle cast reports about one collider it touched. A cast that touched nothing
// returns a record with hit == false (and converts to false).
#include "../Vector.h"

namespace Engine {

class Collider2D;
class GameObject;

struct RaycastHit2D {
    bool hit = false;
    Vector2 point;         // where the circle touches the collider's surface
    Vector2 normal;        // unit, out of the collider towards the circle
    float distance = 0.0f; // how far the centre travelled to touch (0: touching at the start)
    float fraction = 0.0f; // distance over the cast's distance (0 for a cast of no length)
    Vector2 centroid;      // the circle's centre at the touch
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;

    explicit operator bool() const { return hit; }
};

} // namespace Engine
