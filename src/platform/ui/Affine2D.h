#pragma once
// A 2D affine map (rotation, scale, translation) used to carry widget and sprite corners from
// their object's local space to the window. Built from the engine's transforms, which place a
// point at position + rotate(lossyScale * local).
#include "../Vector.h"

namespace Engine {

class Affine2D {
public:
    // Maps p to (a * p.x + c * p.y + tx, b * p.x + d * p.y + ty).
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vector2 t);
    static Affine2D Scale(Vector2 s);
    // Scale first, then rotate by `degrees` counter-clockwise, then move by `position`.
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies the linear part only (a direction or an extent).
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this(other(p)).
    Affine2D operator*(const Affine2D& other) const;
    // The identity when the map is degenerate (a zero scale).
    Affine2D Inverse() const;
    float Determinant() const { return a * d - b * c; }
    // How much the map enlarges lengths on average (the root of the area factor).
    float UniformScale() const;
};

} // namespace Engine
