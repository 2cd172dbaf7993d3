#pragma once
// Signed distances to simple shapes (negative inside), the building blocks of the generated
// art. Points and sizes in any one unit; the distance comes back in that unit.
#include "../Vector.h"

#include <span>

namespace Engine {

class Sdf {
public:
    static float Circle(Vector2 p, Vector2 centre, float radius);
    static float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius);
    // A capsule: the segment a-b thickened by `radius`.
    static float Segment(Vector2 p, Vector2 a, Vector2 b, float radius);
    // A star with `points` tips at `radius`, pointing up; `sharpness` from 2 (fat) to
    // `points` (thin).
    static float Star(Vector2 p, Vector2 centre, float radius, int points, float sharpness);
    // A convex polygon given counter-clockwise (exact inside and along the edges).
    static float ConvexPolygon(Vector2 p, std::span<const Vector2> corners);
    // A convex polygon (counter-clockwise) with its corners rounded by `radius`, the rounded
    // outline staying within the polygon.
    static float RoundedPolygon(Vector2 p, std::span<const Vector2> corners, float radius);
    // A cone with round ends: a circle of radius `ra` at a, one of `rb` at b, and the lines
    // touching both.
    static float UnevenCapsule(Vector2 p, Vector2 a, Vector2 b, float ra, float rb);
    // A ring of the given thickness around a circle.
    static float Ring(Vector2 p, Vector2 centre, float radius, float thickness);
};

} // namespace Engine
