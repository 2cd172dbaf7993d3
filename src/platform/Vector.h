/*
 * Supplies float vectors, a colour and scalar helpers, passed by value and usable in constant
 * expressions except where a square root is needed. Vector2 and Vector3 convert into each other
 * implicitly: widening sets z to 0, narrowing drops it. Equality compares the floats exactly, with
 * no tolerance, and the division operators do not test for zero.
 */
#pragma once
// Small value types for positions, directions, scales and colours.
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when comparing lengths, but the limit must be squared too: (3, 4)
    // gives 25 for a length of 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const
    {
        float m = Magnitude();
        // Lengths up to 1e-5, and NaN lengths, give the zero vector instead of a division, so
        // callers cannot count on a unit result.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Mirror a direction about a surface normal (the normal is expected to be unit length).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal)
    {
        // Direction (1, -1) on normal (0, 1) has d = -2 and gives (1, 1). A normal of (0, 2) would
        // give (1, 7), which is why unit length matters.
        float d = 2.0f * Dot(direction, normal);
        return {direction.x - d * normal.x, direction.y - d * normal.y};
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    // Being implicit, this lets a Vector3 go to Vector2 functions with z ignored:
    // Vector2::Distance between (0, 0, 5) and (3, 4, 0) is 5.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Multiplies component by component: (2, 3, 4) with (1, 0.5, 2) gives (2, 1.5, 8).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A default colour is opaque white, unlike the vectors, which default to zero.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Its colour channels are black, so blending all four channels toward it darkens as well as
    // fades.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Needs lo <= hi; the lower bound is tested first, so Clamp(5, 10, 0) returns 10. NaN fails both
// tests and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Takes t outside 0..1 as it is: from 10 to 20 at 1.5 this gives 25, where Lerp stops at 20.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
} // namespace Mathf

} // namespace Engine
