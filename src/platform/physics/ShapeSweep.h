#pragma once
// The exact geometry of a circle cast against one world piece. A circle of radius r
// whose centre moves from `origin` along the unit `direction` touches a piece when the
// centre reaches the piece grown by r: a disc grows into a larger disc, a segment into a
// capsule, a convex outline into its sides pushed out by r joined by arcs of radius r
// around its corners. The first touch is where the centre's path enters that grown shape.
//
// A circle that already touches or overlaps the piece at the start touches it at
// distance 0: the normal then points from the piece's closest point to the centre, or,
// with the centre inside the piece (or exactly on it), out of the nearest side.
#include "WorldShape.h"
#include "../Vector.h"

namespace Engine {

struct SweepRay {
    Vector2 origin;
    Vector2 direction; // unit length, or zero for a circle that stays put
    float radius = 0.0f;
};

struct SweepContact {
    float distance = 0.0f; // how far the centre travelled to touch
    Vector2 point;         // on the piece's surface
    Vector2 normal;        // unit, out of the piece towards the circle
    float gap = 0.0f;      // signed distance from the centre to the piece at the touch
};

// True when the circle touches the piece within `maxDistance` (inclusive; may be infinite).
bool SweepCircle(const WorldShape& shape, const SweepRay& ray, float maxDistance, SweepContact& contact);

} // namespace Engine
